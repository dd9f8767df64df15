/*
 * Sets, moves and removes the two markers that bound a block, and while one is being marked turns
 * keys into cursor moves that stretch it. The markers are positions in the text, but the cursor is
 * a cell of the screen, so the functions translate between the two before they compare or place
 * anything.
 */
#include "klve/block_marking.h"

#include "klve/command_error.h"
#include "klve/navigation.h"

namespace kelvora::klve {

void block_marking::blockbegin() {
    if (!view_.at_cursor().is_text()) {
        throw command_error("Blocks must start on printing characters.");
    }
    const text_position p = view_.cursor_position();
    // The end limits the start only once there is a whole block.
    if (text_.blockset() && p >= text_.blockend()) {
        throw command_error("You are past the end of the block.");
    }
    text_.place_marker(code::block_start, p);
}

/// A block takes a settings line whole or not at all.
bool block_marking::may_end_here() const {
    return !view_.onsettings() || !view_.at_cursor().is_character();
}

bool block_marking::blockendmove() {
    if (!may_end_here()) return false;
    if (text_.blockstart() == nowhere) throw command_error("No block exists.");
    view_.scrtobuf();
    const cell_index cell = view_.image().text_cell_before(view_.curcell());
    // With no text cell before the cursor on this screen, the block ends at the last visible
    // character above the top line.
    const text_position last =
        cell < 0 ? backtovisible(text_, text_.topline() - 1) : view_.cellpos(cell);
    // The start marker's own position does not count: with the marker at 100, the last character
    // must be at 101 or later, so no block is empty.
    if (last <= text_.blockstart()) throw command_error("You are before the start of the block.");
    if (text_.marking()) recall_.clear();
    // Hidden codes behind the last character, such as its style, stay inside the block.
    text_.place_marker(code::block_end, skiphidden(text_, last + 1));
    return true;
}

bool block_marking::blockcancel() {
    if (text_.blockstart() == nowhere) return false;
    view_.scrtobuf();
    if (text_.blockset()) recall_.clear();
    text_.remove_markers();
    return true;
}

bool block_marking::mark(keycode typed) {
    switch (typed) {
    case key::ctrl_f(4): return blockendmove();
    case key::ctrl_f(5):
    case key::escape: return blockcancel();
    case key::enter: return extend_to(code::hard_return);
    case key::ctrl_enter: return extend_to(code::soft_return);
    case key::ctrl_page_up:
    case key::ctrl_page_down: return false;
    default:
        if (base::is_printable(typed)) return extend_to(static_cast<char>(typed));
        return movement::is_cursor_key(typed) && extend_by(typed);
    }
}

bool block_marking::extend_to(char wanted) {
    // Starting one cell on lets the same key, typed again, find the next match. The search ends
    // with the screen, and without a match the cursor stays.
    for (cell_index cell = view_.curcell() + 1; cell < image_cells; ++cell) {
        if (view_.image()[cell].ch != wanted) continue;
        view_.placecursor(cell);
        return true;
    }
    return false;
}

/// Makes the move, and takes it back if it has led to before the start of the block.
bool block_marking::extend_by(keycode cursor_key) {
    const text_position top = text_.topline();
    const cell_index cell = view_.curcell();
    // Page Up is judged before the move, by the top line it would lead to; other keys are judged
    // afterwards by the cell they reached.
    if (cursor_key == key::page_up && movelines(text_, top, -page_lines) <= text_.blockstart()) {
        return false;
    }
    if (!cursor_.domove(cursor_key)) return false;
    if (view_.curcell() >= view_.image().blockfirstcell()) return true;

    if (text_.topline() != top) {
        view_.discard_image();
        text_.set_topline(top);
    }
    view_.placecursor(cell);
    return false;
}

}  // namespace kelvora::klve
