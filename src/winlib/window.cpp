/*
 * Keeps a window's text, cursor and view inside its own buffer. Characters go through `write` and
 * control codes through `obey`, and `followcursor` has to run afterwards to bring the cursor back
 * into view. The rows lie one after another in a single vector, so whatever is pushed out of one
 * row enters the next, and scrolling is a shift of the whole vector.
 */
#include "winlib/window.h"

#include <algorithm>

namespace kelvora::winlib {
namespace {

namespace key = platform::key;

constexpr int tab_width = 8;
constexpr int last_tab_stop = 152;
/// How far the view jumps sideways, where the window is that wide.
constexpr int view_step = 8;

// Column 3 gives 8 and column 8 gives 16. A stop past the buffer is wrapped by `set_cursor`: in 80
// columns, 78 gives 80, which becomes column 0 of the next row.
constexpr int next_tab_stop(int col) {
    return col < last_tab_stop ? (col / tab_width + 1) * tab_width : tab_width;
}

constexpr int wrapped(int value, int count) {
    // The second remainder is for negative values: -1 of 25 gives 24, where a single one would
    // leave -1.
    return (value % count + count) % count;
}

}  // namespace

bool is_usable_box(box frame, window_flags flags) {
    const int edges = 2 * border_width(flags);
    return platform::whole_screen.contains({frame.top, frame.left}) &&
           platform::whole_screen.contains({frame.bottom, frame.right}) && frame.rows() > edges &&
           frame.cols() > edges;
}

std::span<const cell> window::row(int number) const {
    return std::span(buffer).subspan(number * bufcols, bufcols);
}

bool window::obeys(keycode code) const {
    switch (code) {
    case '\r':
    case '\n':
    case key::tab:
    case key::backspace:
    case key::left:
    case key::right:
    case key::up:
    case key::down: return has(WF_CTRL);
    default: return false;
    }
}

bool window::obey(keycode control) {
    switch (control) {
    case '\r':
        if (!has(WF_INSERT)) return new_line();
        split_line();
        return true;
    case '\n': return next_row();
    case key::tab: set_cursor({currow, next_tab_stop(curcol)}); break;
    case key::backspace:
    case key::left: set_cursor({currow, curcol - 1}); break;
    case key::right: set_cursor({currow, curcol + 1}); break;
    case key::up: set_cursor({currow - 1, curcol}); break;
    case key::down: set_cursor({currow + 1, curcol}); break;
    default: break;
    }
    return false;
}

bool window::write(cell written) {
    bool shifted = has(WF_INSERT);
    if (shifted) open_gap(1);
    from_cursor().front() = written;
    if (has(WF_WRAP) && written.ch != ' ' && curcol >= line_end()) shifted |= wrap_word();

    // `new_line` stands first because it must run even when `shifted` is already true.
    if (curcol >= line_end()) return new_line() || shifted;
    ++curcol;
    return shifted;
}

void window::enter_margins() {
    curcol = std::max(curcol, line_start());
}

void window::set_cursor(position where) {
    // Leaving a row sideways moves the cursor by one row. In a buffer of 25 rows and 80 columns,
    // {0, -1} becomes {24, 79}.
    const int carry = where.col >= bufcols ? 1 : where.col < 0 ? -1 : 0;
    curcol = wrapped(where.col, bufcols);
    currow = wrapped(wrapped(where.row, bufrows) + carry, bufrows);
}

bool window::followcursor() {
    const position before{viewrow, viewcol};
    const int rows = inner().rows();
    const int cols = inner().cols();
    const int step = cols >= view_step ? view_step : 1;

    if (curcol >= viewcol + cols) {
        // With 20 columns in view from 0 and the cursor at 20 of 80, the view moves to min(28, 80)
        // - 20 = 8. The minimum stops it at the right edge of the buffer.
        viewcol = std::min(curcol + step, bufcols) - cols;
    } else if (curcol < viewcol) {
        // A whole step would take the cursor out of a view that is just one step wide.
        viewcol = std::max(curcol - std::min(step, cols - 1), 0);
    }
    viewrow = std::clamp(viewrow, currow - rows + 1, currow);
    return position{viewrow, viewcol} != before;
}

void window::clear(attribute attr) {
    std::ranges::fill(buffer, cell{fillchar, attr});
    currow = curcol = viewrow = viewcol = 0;
}

void window::clear_rest_of_row(attribute attr) {
    std::ranges::fill(from_cursor().first(bufcols - curcol), cell{fillchar, attr});
}

void window::scroll_up(int lines) {
    const int count = std::clamp(lines, 0, bufrows) * bufcols;
    // `shift_left` returns the end of what it kept: the start of the buffer when all rows go, so
    // everything is blanked, and its end for a count of 0. The cursor stays where it is.
    std::fill(std::shift_left(buffer.begin(), buffer.end(), count), buffer.end(), blank());
}

std::span<cell> window::from_cursor() {
    return std::span(buffer).subspan(currow * bufcols + curcol);
}

/// Pushes everything from the cursor on towards the end of the buffer, and returns the room made.
std::span<cell> window::open_gap(int count) {
    // The rest runs to the end of the buffer, not of the row, so the last `count` cells are lost.
    // The room still holds old cells until the caller fills it.
    const auto rest = from_cursor();
    std::shift_right(rest.begin(), rest.end(), count);
    return rest.first(count);
}

bool window::next_row() {
    const bool scrolls = currow == bufrows - 1 && has(WF_SCROLL);
    if (scrolls) {
        scroll_up(1);
    } else {
        currow = (currow + 1) % bufrows;
    }
    return scrolls;
}

bool window::new_line() {
    curcol = line_start();
    return next_row();
}

void window::split_line() {
    // On the last row the text after the cursor would be pushed out of the buffer, so a row is
    // freed below it first.
    if (currow == bufrows - 1 && currow > 0 && has(WF_SCROLL)) {
        scroll_up(1);
        --currow;
    }
    std::ranges::fill(open_gap(bufcols - curcol), blank());
    new_line();
}

/// Takes the word that ends at the cursor to the next row, unless it fills its own.
bool window::wrap_word() {
    const auto line = std::span(buffer).subspan(currow * bufcols, curcol + 1);
    const auto gap = std::find_if(line.rbegin(), line.rend(), [](cell c) { return c.ch == ' '; });
    if (gap == line.rend()) return false;

    // A copy, because `new_line` may scroll the buffer under the word. With "the answer" in a row
    // of 10, "answer" moves down, the cursor lands on its last letter in column 5, and `write`
    // then steps to 6.
    const std::vector<cell> word(gap.base(), line.end());
    const int length = static_cast<int>(word.size());
    if (line_start() + length > line_end()) return false;

    for (cell& left_behind : line.last(length)) left_behind.ch = ' ';
    new_line();
    std::ranges::copy(word, open_gap(length).begin());
    curcol += length - 1;
    return true;
}

}  // namespace kelvora::winlib
