#pragma once

#include <array>
#include <string>
#include <string_view>

#include "klve/text_buffer.h"

namespace kelvora::klve {

inline constexpr int image_rows = 18;
inline constexpr int image_cols = 134;
inline constexpr int image_cells = image_rows * image_cols;
/// The most characters that a row holds before its line end.
inline constexpr int max_line_length = 132;

/// A cell of the image: row * image_cols + column.
using cell_index = int;

constexpr int column_of(cell_index cell) {
    return cell % image_cols;
}
constexpr cell_index row_start(cell_index cell) {
    return cell - column_of(cell);
}
constexpr cell_index next_row_start(cell_index cell) {
    return row_start(cell) + image_cols;
}
constexpr bool on_last_row(cell_index cell) {
    return next_row_start(cell) == image_cells;
}

/// A byte of the text that takes a cell, with its style code; or one of two kinds of free cell.
struct image_cell {
    /// Free, in a row that has or had a line end.
    static constexpr char fill = '\xFA';
    /// Free, beyond the end of the text.
    static constexpr char past_end = code::end_of_text;

    char ch = past_end;
    char style = code::no_style;

    constexpr bool is_text() const { return ch != fill && ch != past_end; }
    /// Text, but not a line end.
    constexpr bool is_character() const { return is_text() && !is_line_end(ch); }
};

/// A screenful of the text as a grid, which is what typing and cursor movement work on. A row is
/// its characters, its line end and free cells. Typing over the line end leaves the row open until
/// endrow gives it a new one.
class screen_image {
public:
    /// Enough text to fill the image when every character has a style.
    static constexpr text_position max_bytes = 2 * image_cells + 2;

    /// Lays out the beginning of `text` and gives the number of bytes that took. The two offsets
    /// are those of the block markers, and may lie outside `text`.
    std::size_t encodeimage(std::string_view text, text_position blockstart,
                            text_position blockend);
    /// The text that the image stands for, block markers included.
    std::string decodeimage() const { return decode_before(image_cells); }
    /// What the grid could not hold as it was, and decodeimage therefore changes.
    const text_losses& losses() const { return losses_; }
    /// The offset of a cell's byte in decodeimage; for a free cell, that of its row's end.
    text_position cellofs(cell_index cell) const;
    /// The text of the cells from `first` up to `last`, without block markers.
    std::string text_of(cell_index first, cell_index last) const;

    const image_cell& operator[](cell_index cell) const { return scrimage_[cell]; }
    image_cell& operator[](cell_index cell) { return scrimage_[cell]; }

    /// The cell after the last character in the row of `cell`.
    cell_index row_end(cell_index cell) const;
    /// The nearest text cell at or before `cell`, or -1.
    cell_index text_cell_before(cell_index cell) const;
    /// The end of the encoded text for a cell in a row below it, else `cell`.
    cell_index clampcell(cell_index cell) const;
    /// Whether the encoded text reached the last row's end.
    bool full() const { return textendcell_ == image_cells; }

    /// Logical columns do not count print-control characters.
    int logical_column(cell_index cell) const;
    cell_index colcell(cell_index in_row, int logical_column) const;

    /// Gives the row of `cell` this line end, unless it has one or lies beyond the text.
    void endrow(cell_index cell, char line_end);
    /// Both move the rest of the row, block edges included.
    void opencell(cell_index cell);
    void dropcells(cell_index cell, int count);

    /// The block's first cell and the cell after its last. An edge that is not in the image is
    /// less or greater than every cell.
    cell_index blockfirstcell() const { return blockfirstcell_; }
    cell_index blockendcell() const { return blockendcell_; }

private:
    static constexpr cell_index above = -1;
    static constexpr cell_index below = image_cells + 1;

    cell_index store(cell_index cell, char ch);
    void apply_style(cell_index next, char style);
    std::string decode_before(cell_index last) const;
    void move_block_edges(cell_index after, int distance);

    std::array<image_cell, image_cells> scrimage_{};
    cell_index textendcell_ = 0;
    cell_index blockfirstcell_ = above;
    cell_index blockendcell_ = above;
    text_losses losses_;
};

}  // namespace kelvora::klve
