#include "platform/host/text_layout.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/code_page.h"

namespace kelvora::platform {
namespace {

/// The mouse counts a text cell as a square of this many pixels.
constexpr int cell_pixels = 8;

bool is_blank(cell shown) {
    return to_unicode(shown.ch) == U' ';
}

bool is_blank_or_frame(cell shown) {
    constexpr std::uint8_t first_frame_character = 0xB3;
    constexpr std::uint8_t last_frame_character = 0xDA;
    return is_blank(shown) ||
           (shown.ch >= first_frame_character && shown.ch <= last_frame_character);
}

std::vector<int> first_numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

bool must_show(const text_screen& screen, int row) {
    const bool has_cursor = screen.cursor_visible() && screen.cursor().row == row;
    return has_cursor || (screen.prompt() && screen.prompt()->row == row);
}

/// Leaves rows out from the bottom up, so that text growing down a window stays where it is.
void leave_out(std::vector<int>& rows, const text_screen& screen, int room, bool (*dull)(cell)) {
    for (auto row = rows.end(); row != rows.begin() && std::ssize(rows) > room;) {
        --row;
        if (!must_show(screen, *row) && std::ranges::all_of(screen.row(*row), dull)) {
            row = rows.erase(row);
        }
    }
}

/// Keeps the first `room` consecutive numbers that reach `focus`.
std::vector<int> follow(std::vector<int> numbers, int focus, int room) {
    const auto reach = std::ranges::upper_bound(numbers, focus) - numbers.begin();
    if (reach > room) numbers.erase(numbers.begin(), numbers.begin() + (reach - room));
    if (std::ssize(numbers) > room) numbers.resize(room);
    return numbers;
}

std::vector<int> rows_to_show(const text_screen& screen, int room) {
    std::vector<int> rows = first_numbers(screen_rows);
    leave_out(rows, screen, room, is_blank);
    leave_out(rows, screen, room, is_blank_or_frame);
    const std::optional<position> prompt = screen.prompt();
    if (!prompt || room == 0) return follow(rows, screen.focus().row, room);

    // The user cannot answer a question that is not there, nor read an error that waits for Esc:
    // the rest follows the focus in the room that the prompt's row leaves.
    std::erase(rows, prompt->row);
    rows = follow(rows, screen.focus().row, room - 1);
    rows.insert(std::ranges::upper_bound(rows, prompt->row), prompt->row);
    return rows;
}

int focus_col(const text_screen& screen) {
    const std::optional<position> prompt = screen.prompt();
    return prompt && screen.prompt_is_typed_at() ? prompt->col : screen.focus().col;
}

/// The monochrome adapter knows plain, bright, underlined, reverse and invisible text.
terminal_cell without_colours(terminal_cell shown, attribute attr) {
    const int colours = attr & ~(bright_bit | blink_bit);
    const bool bright = (attr & bright_bit) != 0;
    shown.foreground = pc_palette[bright ? colour::white : colour::light_grey];
    shown.background = pc_palette[colour::black];
    shown.underline = colours == make_attribute(colour::blue, colour::black);
    if (colours == reverse_attribute) std::swap(shown.foreground, shown.background);
    if (colours == 0 && !bright) shown.ch = U' ';
    return shown;
}

terminal_cell to_terminal(cell source, bool monochrome) {
    const terminal_cell shown{.ch = to_unicode(source.ch),
                              .foreground = pc_palette[source.attr & 0x0F],
                              .background = pc_palette[source.attr >> 4 & 0x07],
                              .blink = (source.attr & blink_bit) != 0};
    return monochrome ? without_colours(shown, source.attr) : shown;
}

std::vector<terminal_layout::extent> pixels_of(const std::vector<int>& cells) {
    std::vector<terminal_layout::extent> extents;
    extents.reserve(cells.size());
    for (const int n : cells) extents.push_back({n * cell_pixels, (n + 1) * cell_pixels - 1});
    return extents;
}

int index_of(const std::vector<int>& numbers, int number) {
    return static_cast<int>(std::ranges::find(numbers, number) - numbers.begin());
}

}  // namespace

terminal_layout lay_out_text(const text_screen& screen, terminal_size room, bool monochrome) {
    const std::vector<int> rows = rows_to_show(screen, room.rows);
    const std::vector<int> cols = follow(first_numbers(screen_cols), focus_col(screen), room.cols);

    terminal_grid grid{.size = {static_cast<int>(rows.size()), static_cast<int>(cols.size())}};
    grid.cells.reserve(rows.size() * cols.size());
    for (const int row : rows) {
        for (const int col : cols)
            grid.cells.push_back(to_terminal(screen.at({row, col}), monochrome));
    }
    const position cursor{index_of(rows, screen.cursor().row), index_of(cols, screen.cursor().col)};
    // The room that a prompt needs may have cost the cursor's row or column.
    if (screen.cursor_visible() && grid.size.rows > cursor.row && grid.size.cols > cursor.col) {
        grid.cursor = cursor;
        grid.shape = screen.shape();
    }
    return {std::move(grid), pixels_of(rows), pixels_of(cols)};
}

}  // namespace kelvora::platform
