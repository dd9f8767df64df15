/*
 * Lays paragraphs out between the margins, and lets the user set those margins. The commands find
 * the start of the cursor's row and pass it to reform, which makes sure that the paragraph ends in
 * a hard return, then fits and replaces it line by line. The position that reform gives back is
 * where the next paragraph begins, which lets reformend walk through the text.
 */
#include "klve/formatter.h"

#include <array>

#include "klve/line_layout.h"
#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

constexpr int max_left_margin = 40;

bool is_hard_return(char c) {
    return c == code::hard_return;
}

}  // namespace

void formatter::needdocmode() const {
    if (!settings_.docmode) throw command_error("Document mode must be On.");
}

text_position formatter::start_at_cursor_row() {
    status_.showwait();
    return view_.cellpos(row_start(view_.curcell()));
}

void formatter::reformcmd() {
    needdocmode();
    const cell_index row = row_start(view_.curcell());
    if (!view_.image()[row].is_text()) return;
    reform(start_at_cursor_row());
    // The row may be shorter now, so the cursor stays in its row but goes no further right than
    // the margin.
    view_.placecursor(std::min(view_.curcell(), row + settings_.rightmargin));
    status_.endwait();
}

void formatter::reformend() {
    needdocmode();
    if (ask_.askyn("Reformat to end of file, are you sure") != answer::yes) return;
    text_position p = start_at_cursor_row();
    const text_position top = text_.topline();
    while (text_.getbufchr(p) != code::end_of_text) {
        // If this is as far as it gets, this is what the screen shows.
        text_.set_topline(p);
        if (keys_.pollkey()) break;
        p = skiphidden(text_, reform_or_skip(p));
    }
    // After a full run the screen returns to where it was. After a key press it stays at the
    // paragraph reached.
    if (text_.getbufchr(p) == code::end_of_text) text_.set_topline(top);
    status_.endwait();
}

text_position formatter::reform_or_skip(text_position start) {
    const char first = text_.getbufchr(start);
    // Settings lines, print commands and empty lines are passed over unchanged, up to and
    // including their hard return.
    if (first != code::settings_line && first != code::print_command && !is_hard_return(first)) {
        return reform(start).end;
    }
    const text_position end = scanfor(text_, start, is_hard_return);
    // Without a hard return this is the end of the text, which ends the loop in reformend.
    return is_hard_return(text_.getbufchr(end)) ? end + 1 : end;
}

void formatter::centreline() {
    needdocmode();
    screen_image& image = view_.image();
    const cell_index row = row_start(view_.curcell());
    if (!image[row].is_text()) {
        keys_.beep();
        return;
    }
    // The row becomes a paragraph of its own, whose old indentation reform drops.
    view_.endrow();
    image[image.row_end(row)].ch = code::hard_return;
    // Turns the leading blanks into padding, which is not saved with the text.
    for (cell_index cell = row; is_blank(image[cell].ch); ++cell) image[cell] = {code::padding};

    const text_position start = start_at_cursor_row();
    const reformed line = reform(start);
    // A line of 20 columns in a width of 61 gets 41 / 2 = 20 blanks in front; the odd column is
    // left on the right.
    const int blanks = (settings_.line_width() - line.last_line_columns) / 2;
    if (blanks > 0 && line.end > start) {
        text_.insert(start + settings_.wrapindent(), std::string(blanks, ' '));
    }
    status_.endwait();
}

/// One line at a time, so that the text is whole wherever a failure stops it.
formatter::reformed formatter::reform(text_position start) {
    recall_.clear();
    // A copy, since `rest` and `fitted` point into it while bufreplace changes the text.
    const std::string paragraph(text_.read(start, close_paragraph(start)));
    reformed done{start};
    std::string_view rest = paragraph;
    for (linefit fit; !fit.last; rest.remove_prefix(fit.bytes)) {
        fit = fitline(rest, settings_.line_width());
        // Without progress the loop would never end.
        if (fit.bytes == 0) break;
        const std::string_view fitted = rest.substr(0, fit.bytes);
        const std::string line = emitline(fitted, fit.columns, settings_);
        // `done.end` is where the part not yet laid out begins. If 62 bytes at 500 become a line
        // of 66, the next line starts at 566, whatever the difference in length.
        text_.bufreplace(done.end, done.end + std::ssize(fitted), line);
        done = {done.end + std::ssize(line), fit.columns};
    }
    return done;
}

/// The position after the paragraph's hard return. The text's last paragraph may have to get one.
text_position formatter::close_paragraph(text_position start) {
    const text_position end = scanfor(text_, start, is_hard_return);
    // Tested before the text is changed.
    if (end - start >= paged_buffer::wincap) throw command_error("Paragraph too long.");
    if (is_hard_return(text_.getbufchr(end))) return end + 1;

    // A soft return at the end of the text is replaced, not followed, by the hard one. If it is at
    // 299 and the text ends at 300, the result is 300; without it the hard return goes in at 300
    // and the result is 301.
    const text_position last = backtovisible(text_, end - 1);
    const bool replaces_soft = text_.getbufchr(last) == code::soft_return;
    const text_position at = replaces_soft ? last : end;
    text_.bufreplace(at, replaces_soft ? at + 1 : at, {&code::hard_return, 1});
    return at + 1;
}

void marginform(edit_settings& settings, forms& form, prompts& ask) {
    while (true) {
        // The form writes into this copy, so Escape or margins that do not fit together leave the
        // settings alone. After the error the form starts again from the old values.
        edit_settings wanted = settings;
        const std::array<fielddef, 3> fields{{
            // label, its place, value column, width, value, up, down, minimum, maximum
            {"Left Margin", {3, 12}, 32, 2, &wanted.leftmargin, 2, 2, 0, max_left_margin},
            {"Right Margin", {3, 48}, 63, 3, &wanted.rightmargin, 1, 1, 1, max_line_length},
            {"Justify?", {6, 12}, 32, 1, &wanted.justifyon, 0, 0},
        }};
        if (!form.runform(fields)) return;
        if (wanted.leftmargin < wanted.rightmargin) {
            settings = wanted;
            return;
        }
        ask.showerr("The left margin must be less than the right margin.");
    }
}

}  // namespace kelvora::klve
