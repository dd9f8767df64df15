/*
 * Deletes characters, words and lines in the screen image, through the view. Words and lines go
 * through cut, which leaves them in `recall`; single characters do not.
 */
#include "klve/deleting.h"

namespace kelvora::klve {

bool deleting::delchar() {
    const cell_index cell = view_.curcell();
    if (!image_[cell].is_text()) return false;
    // Padding is not saved, so a gap must keep a real blank for as long as it shows.
    if (image_[cell].ch == ' ' && image_[cell + 1].ch == code::padding) image_[cell + 1].ch = ' ';
    view_.erase(cell, cell + 1);
    return true;
}

bool deleting::backspace() {
    // Asked before the move, which may leave the line. From a settings line Backspace only moves
    // left.
    const bool protected_line = view_.onsettings();
    return cursor_.domove(key::left) && (protected_line || delchar());
}

bool deleting::delword() {
    const cell_index first = view_.curcell();
    if (!image_[first].is_text()) return false;
    // A run is all blanks or all non-blanks. In "two  words", with the cursor on the "w" of "two",
    // "wo" goes; on the first blank, both blanks go.
    const auto in_run = [&](cell_index cell) {
        return image_[cell].is_character() &&
               is_blank(image_[cell].ch) == is_blank(image_[first].ch);
    };
    cell_index last = first + 1;
    while (in_run(last)) ++last;
    cut(first, last);
    return true;
}

bool deleting::delwordleft() {
    if (!view_.at_cursor().is_text() || column_of(view_.curcell()) == 0) return false;
    // Landing on a blank counts as done, though nothing is deleted.
    return cursor_.domove(key::ctrl_left) && (is_blank(view_.at_cursor().ch) || delword());
}

void deleting::delline() {
    const cell_index first = row_start(view_.curcell());
    view_.endrow();
    cut(first, image_.row_end(first) + 1);
    view_.placecursor(first + settings_.wrapindent());
}

void deleting::cut(cell_index first, cell_index last) {
    // The text must be copied before erase takes it off the image.
    recall_ = image_.text_of(first, last);
    view_.erase(first, last);
}

}  // namespace kelvora::klve
