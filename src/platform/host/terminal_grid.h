#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/text_screen.h"

namespace kelvora::platform {

struct terminal_size {
    int rows = 0;
    int cols = 0;

    bool operator==(const terminal_size&) const = default;
};

/// One cell of a terminal. The terminal shows the nearest colours it has. Without colours it
/// shows reverse video where the background is the lighter, and bold for a white foreground.
struct terminal_cell {
    char32_t ch = U' ';
    rgb foreground = pc_palette[colour::light_grey];
    rgb background = pc_palette[colour::black];
    bool blink = false;
    bool underline = false;

    bool operator==(const terminal_cell&) const = default;
};

/// What a terminal is to show from its top left corner on; never larger than the terminal.
struct terminal_grid {
    terminal_size size;
    /// Row after row.
    std::vector<terminal_cell> cells;
    position cursor;
    cursor_shape shape = cursor_shape::hidden;

    terminal_cell& at(position where) { return cells[where.row * size.cols + where.col]; }
    const terminal_cell& at(position where) const {
        return cells[where.row * size.cols + where.col];
    }

    bool operator==(const terminal_grid&) const = default;
};

/// A screen fitted to a terminal, and the way back from the terminal's cells to the screen.
struct terminal_layout {
    /// The first and the last pixel that one row or one column of the grid stands for.
    struct extent {
        int first = 0;
        int last = 0;
    };

    terminal_grid grid;
    std::vector<extent> row_pixels;
    std::vector<extent> col_pixels;
    /// By row and column, the cells that show a picture's text, which may have had to move.
    std::map<std::pair<int, int>, rect> label_pixels;

    /// The pixels behind a cell; a cell outside the grid counts as the nearest one inside.
    rect pixels_at(position where) const;
};

}  // namespace kelvora::platform
