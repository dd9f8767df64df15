/*
 * Keeps the screen as one array of cells, row after row, and changes it only in memory. Writing,
 * filling and scrolling all get their destination from run_from, which cuts a run at the right
 * edge and records both the last cell written and that the screen was used. What lies left of the
 * screen is cut off by the writers first, because they must skip as many source cells.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace kelvora::platform {
namespace {

// An area wholly off the screen comes back inverted, with right below left or bottom below top,
// and callers must test for that.
box clipped(box area) {
    return {std::max(area.top, 0), std::max(area.left, 0), std::min(area.bottom, screen_rows - 1),
            std::min(area.right, screen_cols - 1)};
}

/// How many of `count` cells that start at `where` lie left of the screen.
std::size_t cut_off_left(position where, std::size_t count) {
    // Widened before it is negated, so that the lowest int does not overflow. A run of 10 cells at
    // column -3 loses 3, and a run of 2 loses both.
    return where.col < 0 ? std::min<std::size_t>(-std::int64_t{where.col}, count) : 0;
}

}  // namespace

cell text_screen::at(position where) const {
    return whole_screen.contains(where) ? row(where.row)[where.col] : cell{};
}

std::span<const cell, screen_cols> text_screen::row(int number) const {
    // `number` is not checked here: it must be from 0 to 24.
    return std::span(cells_).subspan(number * screen_cols).first<screen_cols>();
}

/// The cells on the screen of a run that is about to be written.
std::span<cell> text_screen::run_from(position where, std::size_t count) {
    where.col = std::max(where.col, 0);
    // Returns before the bookkeeping below, so a run with no visible cell does not count as
    // writing.
    if (count == 0 || !whole_screen.contains(where)) return {};
    // Five cells at column 78 are cut to two, and the last one written is then at column 79.
    const int length = static_cast<int>(std::min<std::size_t>(count, screen_cols - where.col));
    last_written_ = {where.row, where.col + length - 1};
    used_ = true;
    return std::span(cells_).subspan(where.row * screen_cols + where.col, length);
}

void text_screen::put(position where, cell value) {
    write(where, {&value, 1});
}

void text_screen::write(position where, std::span<const cell> cells) {
    cells = cells.subspan(cut_off_left(where, cells.size()));
    const std::span<cell> run = run_from(where, cells.size());
    std::ranges::copy(cells.first(run.size()), run.begin());
}

void text_screen::write(position where, std::string_view text, attribute attr) {
    text.remove_prefix(cut_off_left(where, text.size()));
    const std::span<cell> run = run_from(where, text.size());
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = {static_cast<std::uint8_t>(text[i]), attr};
}

void text_screen::fill(box area, cell value) {
    area = clipped(area);
    // An inverted width must not reach run_from as a count, where a negative number would turn
    // huge. Inverted rows need no test, since the loop does not run for them.
    if (area.right < area.left) return;
    for (int number = area.top; number <= area.bottom; ++number) {
        std::ranges::fill(run_from({number, area.left}, area.cols()), value);
    }
}

void text_screen::clear(attribute attr) {
    fill(whole_screen, {' ', attr});
    // Reset after the fill, which has itself moved last_written_.
    cursor_ = last_written_ = {};
    prompt_.reset();
}

void text_screen::scroll(box area, int lines, attribute attr) {
    area = clipped(area);
    if (lines == 0 || area.right < area.left || area.bottom < area.top) return;
    // No area has more than 25 rows, so the clamp changes no result but keeps `to + lines` from
    // overflowing.
    lines = std::clamp(lines, -screen_rows, screen_rows);
    for (int i = 0; i < area.rows(); ++i) {
        // Rows are filled in the order that reads each one before it is overwritten. With rows 5
        // to 7 and one line up, 5 takes 6, 6 takes 7, and 7 becomes blank; downwards it starts at
        // the bottom.
        const int to = lines > 0 ? area.top + i : area.bottom - i;
        if (area.contains({to + lines, area.left})) {
            write({to, area.left}, row(to + lines).subspan(area.left, area.cols()));
        } else {
            fill({to, area.left, to, area.right}, {' ', attr});
        }
    }
}

bool text_screen::cursor_visible() const {
    return shape_ != cursor_shape::hidden && whole_screen.contains(cursor_);
}

position text_screen::focus() const {
    return cursor_visible() ? cursor_ : last_written_;
}

}  // namespace kelvora::platform
