/*
 * Carries out the cursor keys on the screen image. move_for maps a key to a member function, and
 * domove calls it; the can functions decide beforehand whether there is anywhere to go. Moves
 * inside a row just place the cursor, while those that leave the row, or step back from empty
 * cells onto text, end the row first. go_to does this for targets on the screen or one row beyond
 * it, and the page and text moves scroll the view themselves.
 */
#include "klve/movement.h"

#include <algorithm>

#include "klve/command_error.h"
#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

constexpr int lines_above_text_end = 12;
constexpr cell_index last_cell = image_cells - 1;

bool is_gap(const image_cell& cell) {
    return !cell.is_text() || is_blank(cell.ch);
}

bool is_in_word(const image_cell& cell) {
    return cell.is_character() && !is_blank(cell.ch);
}

}  // namespace

movement::move movement::move_for(keycode typed) {
    switch (typed) {
    case key::left: return &movement::left;
    case key::right: return &movement::right;
    case key::up: return &movement::up;
    case key::down: return &movement::down;
    case key::home: return &movement::home;
    case key::end: return &movement::end;
    case key::ctrl_left: return &movement::word_left;
    case key::ctrl_right: return &movement::word_right;
    case key::ctrl_home: return &movement::screen_top;
    case key::ctrl_end: return &movement::screen_bottom;
    case key::page_up: return &movement::page_up;
    case key::page_down: return &movement::page_down;
    case key::ctrl_page_up: return &movement::text_start;
    case key::ctrl_page_down: return &movement::text_end;
    default: return nullptr;
    }
}

bool movement::is_cursor_key(keycode typed) {
    return move_for(typed) != nullptr;
}

bool movement::domove(keycode cursor_key) {
    // Valid only for keys that is_cursor_key accepts, as for others the pointer is null.
    return (this->*move_for(cursor_key))();
}

/// Ends the cursor's row and goes to a cell, which may be one row above or below the screen.
void movement::go_to(cell_index cell) {
    view_.endrow();
    // Scrolling shifts the rows, so the target moves by one row the other way: -1 scrolls back a
    // line and becomes the last cell of the top row, and image_cells scrolls on and becomes the
    // first cell of the bottom row.
    if (cell < 0 || cell > last_cell) {
        const int lines = cell < 0 ? -1 : 1;
        view_.scrolllines(lines);
        cell -= lines * image_cols;
    }
    view_.placecursor(cell);
}

bool movement::canleft() {
    return view_.curcell() > 0 || !atstart(text_, text_.topline());
}

bool movement::canright() const {
    return view_.curcell() == last_cell || candown();
}

bool movement::canup() {
    return view_.curcell() >= image_cols || !atstart(text_, text_.topline());
}

bool movement::candown() const {
    return view_.at_cursor().ch != image_cell::past_end;
}

bool movement::left() {
    if (!canleft()) return false;
    const cell_index cell = view_.curcell();
    // Stepping from an empty cell onto text also ends the row, though the cursor stays in it.
    if (column_of(cell) == 0 || (!image_[cell].is_text() && image_[cell - 1].is_text())) {
        go_to(cell - 1);
    } else {
        view_.placecursor(cell - 1);
    }
    return true;
}

bool movement::right() {
    if (!canright()) return false;
    const cell_index next = view_.curcell() + 1;
    if (column_of(next) == 0) {
        go_to(next);
    } else {
        view_.placecursor(next);
    }
    return true;
}

bool movement::up() {
    if (!canup()) return false;
    go_to(view_.curcell() - image_cols);
    return true;
}

bool movement::down() {
    if (!candown()) return false;
    go_to(view_.curcell() + image_cols);
    return true;
}

bool movement::home() {
    go_to(row_start(view_.curcell()) + settings_.wrapindent());
    return true;
}

bool movement::end() {
    if (!canright()) return false;
    // A cursor that already stands beyond the end of the row is not pulled back.
    go_to(std::max(view_.curcell(), image_.row_end(view_.curcell())));
    return true;
}

bool movement::word_left() {
    if (!canleft()) return false;
    if (view_.curcell() == 0) {
        go_to(-1);
        // The end of the row can be looked up only now, when go_to has scrolled the previous line
        // into the top row.
        view_.placecursor(image_.row_end(0));
        return true;
    }
    view_.endrow();
    // Starting one cell to the left lets a cursor at the start of a word reach the word before it.
    // From the c of "ab cd" the first loop passes the blank and stops on b, and the second goes on
    // to a. From column 0 this cell lies in the row above, and the search stays within that row.
    cell_index cell = view_.curcell() - 1;
    const cell_index limit = row_start(cell);
    while (cell > limit && is_gap(image_[cell])) --cell;
    while (cell > limit && is_in_word(image_[cell]) && is_in_word(image_[cell - 1])) --cell;
    view_.placecursor(cell);
    return true;
}

bool movement::word_right() {
    if (!canright()) return false;
    const cell_index limit = next_row_start(view_.curcell());
    // From a cell without a character the search is skipped and the cursor goes to the next row.
    // From the a of "ab cd" the loops stop first on the blank and then on c.
    cell_index cell = view_.at_cursor().is_character() ? view_.curcell() : limit;
    while (cell < limit && is_in_word(image_[cell])) ++cell;
    while (cell < limit && is_gap(image_[cell])) ++cell;
    if (cell == limit) {
        go_to(cell);
    } else {
        view_.placecursor(cell);
    }
    return true;
}

bool movement::screen_top() {
    go_to(settings_.wrapindent());
    return true;
}

bool movement::screen_bottom() {
    // The lower bound of 0 keeps the target in the top row when no text cell is found.
    const cell_index last_text = std::max(image_.text_cell_before(last_cell), 0);
    const cell_index target = row_start(last_text) + settings_.wrapindent();
    // The cursor is only ever moved forward here; at or behind the target it stays, and the key
    // still counts as done.
    if (view_.curcell() < target) go_to(target);
    return true;
}

bool movement::page_up() {
    if (!text_.marking() && atstart(text_, text_.topline())) {
        // The smaller of the two leaves a cursor that stands before the indent where it is.
        go_to(std::min(view_.curcell(), settings_.wrapindent()));
    }
    view_.endrow();
    view_.scrolllines(-page_lines);
    return true;
}

bool movement::page_down() {
    view_.endrow();
    view_.scrolllines(page_lines);
    return true;
}

bool movement::text_start() {
    view_.endrow();
    view_.scrtobuf();
    status_.showwait();
    view_.scroll_to(0);
    view_.placecursor(settings_.wrapindent());
    status_.endwait();
    return true;
}

bool movement::text_end() {
    view_.endrow();
    view_.scrtobuf();
    status_.showwait();
    text_position end = 0;
    try {
        end = text_.readtoend();
    } catch (const command_error&) {
        // The text is too large for the pages, or the disk fails: go as far as the window reaches.
        show_lines_before(text_.bytes().winend());
        // Thrown on after the screen is set, so the caller still learns why the end was not
        // reached.
        throw;
    }
    show_lines_before(end);
    status_.endwait();
    return true;
}

/// Puts the line that holds `end` below the lines_above_text_end lines before it, and the cursor
/// at the end of what the screen shows.
void movement::show_lines_before(text_position end) {
    text_.set_topline(movelines(text_, end, -lines_above_text_end));
    view_.placecursor(last_cell);
}

void movement::nexttab() {
    const cell_index cell = view_.curcell();
    // Tab stops are logical columns, so the cell is converted to one and the stop is converted
    // back to a cell.
    view_.placecursor(image_.colcell(cell, settings_.nexttab(image_.logical_column(cell))));
}

void movement::prevtab() {
    const cell_index cell = view_.curcell();
    const cell_index stop = image_.colcell(cell, settings_.prevtab(image_.logical_column(cell)));
    // The same rule as in left: going back from empty cells onto text ends the row.
    if (!image_[cell].is_text() && image_[stop].is_text()) view_.endrow();
    view_.placecursor(stop);
}

}  // namespace kelvora::klve
