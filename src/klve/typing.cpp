#include "klve/typing.h"

#include <algorithm>

#include "klve/command_error.h"
#include "klve/conversion.h"
#include "klve/line_layout.h"

namespace kelvora::klve {
namespace {

constexpr int last_text_column = max_line_length - 1;

}  // namespace

bool typing::inschar(char ch) {
    while (!inserting() && column_of(view_.curcell()) > last_text_column) {
        nextrow();
        if (view_.onsettings()) return false;
    }
    if (inserting()) {
        insert(ch);
    } else {
        overtype(ch);
    }
    return true;
}

bool typing::typetab() {
    const std::size_t blanks = tab_blanks(column_of(view_.curcell()));
    for (std::size_t typed = 0; typed < blanks; ++typed) {
        if (!inschar(' ')) return false;
    }
    return true;
}

/// A soft return is always typed over, so that a paragraph goes on wrapping at the margin.
bool typing::inserting() const {
    const image_cell& cell = view_.at_cursor();
    return settings_.insmode && cell.is_text() && cell.ch != code::soft_return;
}

void typing::insert(char ch) {
    if (!roomonrow(ch)) throw command_error("Line too long.");
    const cell_index cell = view_.curcell();
    image_.opencell(cell);
    image_[cell] = {ch, settings_.style_for(ch)};
    view_.placecursor(cell + 1);

    if (!settings_.docmode || !image_[row_start(cell) + last_text_column].is_text()) return;
    if (const auto blank = blank_up_to(margin_cell())) {
        wraprow(*blank, false);
    } else {
        image_.endrow(cell, code::hard_return);
    }
}

bool typing::roomonrow(char ch) const {
    const cell_index start = row_start(view_.curcell());
    if (image_[start + last_text_column].is_text()) return false;
    const cell_index margin = start + settings_.rightmargin;
    if (!settings_.docmode || !image_[margin].is_text()) return true;
    const bool pushes_blanks = view_.curcell() < margin && ch != ' ';
    return blank_up_to(margin - (pushes_blanks ? 2 : 1)).has_value();
}

void typing::overtype(char ch) {
    const cell_index cell = view_.curcell();
    padtocursor();
    image_[cell] = {ch, settings_.style_for(ch)};
    view_.placecursor(cell + 1);
    if (!settings_.docmode) return;

    for (cell_index c = cell + 1; column_of(c) < settings_.wrapindent(); ++c) {
        if (image_[c].ch == code::padding) image_[c].ch = ' ';
    }
    if (image_.logical_column(cell) >= settings_.rightmargin) wrapattype(cell);
}

/// A blank typed at the margin is no place to break: it goes to the next row with its word.
void typing::wrapattype(cell_index typed) {
    if (const auto blank = blank_up_to(std::min(margin_cell(), typed - 1))) {
        wraprow(*blank, settings_.justifyon);
    }
}

void typing::padtocursor() {
    const cell_index end = image_.row_end(view_.curcell());
    const int indent = column_of(end) == 0 ? settings_.wrapindent() : 0;
    for (cell_index cell = end; cell < view_.curcell(); ++cell) {
        image_[cell] = {column_of(cell) < indent ? code::padding : ' '};
    }
}

cell_index typing::margin_cell() const {
    return image_.colcell(view_.curcell(), settings_.rightmargin);
}

/// The last blank of the cursor's row up to `last`, other than one in the first column.
std::optional<cell_index> typing::blank_up_to(cell_index last) const {
    for (cell_index cell = last; cell > row_start(view_.curcell()); --cell) {
        if (image_[cell].ch == ' ') return cell;
    }
    return std::nullopt;
}

/// Breaks the cursor's row at a blank. The cursor stays with the text that it is in.
void typing::wraprow(cell_index blank, bool justified) {
    const bool was_open = !view_.at_cursor().is_text();
    const int break_column = column_of(blank);
    const int carried = view_.curcell() - blank - 1;
    const int missing = justified ? settings_.rightmargin - image_.logical_column(blank) : 0;
    make_row_below();

    const cell_index row = row_start(view_.curcell());
    const text_position start = view_.cellpos(row);
    const text_position end = view_.cellpos(row + break_column);
    const std::string line(text_.read(start, end));
    const std::optional<std::string> widened =
        break_column + missing <= max_line_length ? justify(line, missing) : std::nullopt;
    const std::string indent(settings_.wrapindent(), code::padding);
    text_.bufreplace(start, end + 1, widened.value_or(line) + code::soft_return + indent);
    view_.buftoscr();

    if (carried >= 0) {
        const int column = std::min(settings_.wrapindent() + carried, max_line_length);
        view_.placecursor(row + image_cols + column);
        view_.sethoffset(0);
        // Which line end the new row gets is still for the next keys to decide.
        image_cell& next = image_[view_.curcell()];
        if (was_open && next.ch == code::soft_return) next = {image_cell::fill};
    }
    if (!widened) throw command_error("Line too long to justify.");
}

/// Scrolls the cursor's row up if it is the last on the screen.
void typing::make_row_below() {
    if (!on_last_row(view_.curcell())) return;
    const cell_index cell = view_.curcell();
    view_.scrolllines(1);
    view_.placecursor(cell - image_cols);
    view_.sethoffset(0);
}

void typing::nextrow() {
    image_cell& first = image_[row_start(view_.curcell())];
    if (first.ch == image_cell::past_end) first.ch = image_cell::fill;
    image_.endrow(view_.curcell(), code::hard_return);
    make_row_below();
    view_.placecursor(image_.colcell(next_row_start(view_.curcell()), settings_.wrapindent()));
}

void typing::splitline() {
    const int column = column_of(view_.curcell());
    image_cell& cell = image_[view_.curcell()];
    const bool on_soft_return = cell.ch == code::soft_return;
    if (on_soft_return) cell.ch = code::hard_return;
    if (on_soft_return || !cell.is_text() || (view_.onsettings() && column > 0)) {
        nextrow();
        return;
    }
    make_row_below();
    const int indent = std::min(column, settings_.wrapindent());
    text_.insert(view_.cursor_position(), code::hard_return + std::string(indent, code::padding));
    view_.placecursor(next_row_start(view_.curcell()) + indent);
    view_.sethoffset(0);
}

}  // namespace kelvora::klve
