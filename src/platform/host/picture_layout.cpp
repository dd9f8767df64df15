#include "platform/host/picture_layout.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/host/label_rows.h"
#include "platform/host/picture_cell.h"

namespace kelvora::platform {
namespace {

using extent = terminal_layout::extent;

/// The rows of pixels above, between or below the rows of text.
struct gap {
    extent pixels;
    int rows = 0;

    int height() const { return std::max(pixels.last - pixels.first + 1, 0); }
};

terminal_size grid_size(const pixel_screen& screen, terminal_size terminal) {
    const graphics_mode& mode = screen.mode();
    int width = mode.cell_width;
    int height = mode.cell_height;
    for (const auto& [place, each] : screen.labels()) {
        width = std::clamp(each.area.width(), 1, width);
        height = std::clamp(each.area.height(), 1, height);
    }
    return {std::clamp(terminal.rows, 1, std::max(screen_rows, mode.height / height)),
            std::clamp(terminal.cols, 1, std::max(screen_cols, mode.width / width))};
}

/// Paints the labels over with their paper, and returns those that could be seen.
std::vector<label> lift_labels(const pixel_screen& screen, pixel_screen& drawing) {
    std::vector<label> lifted;
    for (const auto& [place, each] : screen.labels()) {
        const auto paper = commonest_colour(screen, each.area, each.colour);
        if (!paper) continue;
        drawing.fill(each.area, *paper);
        lifted.push_back(each);
    }
    return lifted;
}

/// One more gap than there are rows of text; those between adjacent lines are empty.
std::vector<gap> find_gaps(const std::vector<label_row>& text, int height) {
    std::vector<gap> gaps;
    int next = 0;
    for (const label_row& row : text) {
        gaps.push_back({.pixels = {next, row.pixels.first - 1}});
        next = std::max(next, row.pixels.last + 1);
    }
    gaps.push_back({.pixels = {next, height - 1}});
    return gaps;
}

/// Hands out rows in proportion to height, rounding to the nearest. A shortage thus falls on the
/// tall gaps first, and the single rows that hold the edges of boxes are the last to go.
void share_rows(std::vector<gap>& gaps, int rows) {
    const auto claim = [](const gap& each) { return each.height() / (each.rows + 0.5); };
    for (; rows > 0; --rows) {
        gap& neediest = *std::ranges::max_element(gaps, {}, claim);
        if (neediest.height() == 0) return;
        ++neediest.rows;
    }
}

/// Fills in `row_pixels`, and returns the row of the grid that each row of text has got.
std::vector<int> choose_rows(std::vector<extent>& row_pixels, const std::vector<label_row>& text,
                             int rows, int height) {
    std::vector<gap> gaps = find_gaps(text, height);
    share_rows(gaps, rows - static_cast<int>(text.size()));

    std::vector<int> text_rows;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const gap& above = gaps[i];
        for (int row = 0; row < above.rows; ++row) {
            row_pixels.push_back(share_of(above.pixels, row, above.rows));
        }
        if (i == text.size()) break;
        // A gap that got no row is shown with the text below it, or the last with the text above.
        extent pixels = text[i].pixels;
        if (above.rows == 0) pixels.first = std::min(pixels.first, above.pixels.first);
        text_rows.push_back(static_cast<int>(row_pixels.size()));
        row_pixels.push_back(pixels);
    }
    row_pixels.back().last = height - 1;
    return text_rows;
}

void draw_pixels(terminal_layout& layout, const pixel_screen& drawing) {
    terminal_grid& grid = layout.grid;
    grid.size = {static_cast<int>(layout.row_pixels.size()),
                 static_cast<int>(layout.col_pixels.size())};
    grid.cells.reserve(grid.size.rows * layout.col_pixels.size());
    for (const extent& ys : layout.row_pixels) {
        for (const extent& xs : layout.col_pixels) {
            grid.cells.push_back(picture_cell(drawing, {xs.first, ys.first, xs.last, ys.last}));
        }
    }
}

/// The blanks between two labels that stand apart as they do in the picture become text too.
void draw_blanks(terminal_layout& layout, const placed_label& previous, const placed_label& placed,
                 const terminal_cell& blank, const rect& area, int row) {
    const bool as_pictured = placed.continues || placed.spaced_lead > placed.lead;
    if (placed.lead == 1 || !as_pictured) return;
    const int first = std::max(previous.col + 1, placed.col - placed.spaced_lead + 1);
    const int count = placed.col - first;
    const extent gap{previous.source.area.right + 1, area.left - 1};
    for (int i = 0; i < count; ++i) {
        const extent xs = share_of(gap, i, count);
        layout.grid.at({row, first + i}) = blank;
        layout.label_pixels[{row, first + i}] = {xs.first, area.top, xs.last, area.bottom};
    }
}

void draw_labels(terminal_layout& layout, const pixel_screen& drawing, const label_row& text,
                 int row) {
    const placed_label* previous = nullptr;
    for (const placed_label& placed : text.labels) {
        const label& shown = placed.source;
        const rect area = shown.area.clipped_to(drawing.bounds());
        const rgb paper = drawing.palette(drawing.at({area.left, area.top}));
        layout.grid.at({row, placed.col}) = {to_unicode(shown.ch), drawing.palette(shown.colour),
                                             paper};
        layout.label_pixels[{row, placed.col}] = area;
        if (previous) draw_blanks(layout, *previous, placed, {.background = paper}, area, row);
        previous = &placed;
    }
}

}  // namespace

terminal_layout lay_out_picture(const pixel_screen& screen, terminal_size terminal) {
    const graphics_mode& mode = screen.mode();
    const terminal_size size = grid_size(screen, terminal);
    pixel_screen drawing = screen;
    const std::vector<label_row> text = arrange_labels(screen, lift_labels(screen, drawing), size);

    terminal_layout layout;
    for (int col = 0; col < size.cols; ++col) {
        layout.col_pixels.push_back(share_of({0, mode.width - 1}, col, size.cols));
    }
    const std::vector<int> text_rows = choose_rows(layout.row_pixels, text, size.rows, mode.height);
    draw_pixels(layout, drawing);
    for (std::size_t i = 0; i < text.size(); ++i) {
        draw_labels(layout, drawing, text[i], text_rows[i]);
    }
    return layout;
}

}  // namespace kelvora::platform
