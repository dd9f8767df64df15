#include "klve/screen_image.h"

#include <algorithm>

namespace kelvora::klve {
namespace {

void append_cell(std::string& text, const image_cell& cell) {
    if (!cell.is_text()) return;
    text += cell.ch;
    if (cell.style != code::no_style) text += cell.style;
}

/// A settings line must begin a paragraph, whatever has been typed or deleted before it.
void end_paragraph(std::string& text) {
    const auto last = std::find_if_not(text.rbegin(), text.rend(), is_hidden);
    if (last == text.rend()) return;
    if (is_line_end(*last)) {
        *last = code::hard_return;
    } else {
        text += code::hard_return;
    }
}

}  // namespace

std::size_t screen_image::encodeimage(std::string_view text, text_position blockstart,
                                      text_position blockend) {
    scrimage_.fill({});
    losses_ = {};
    blockfirstcell_ = blockstart < 0 ? above : below;
    blockendcell_ = blockend < 0 ? above : below;

    cell_index cell = 0;
    text_position offset = 0;
    while (offset < std::ssize(text) && cell < image_cells) {
        const char ch = text[offset];
        if (is_marker(ch)) {
            if (offset == blockstart) blockfirstcell_ = cell;
            if (offset == blockend) blockendcell_ = cell;
        } else if (is_style(ch)) {
            apply_style(cell, ch);
        } else if (column_of(cell) < max_line_length || is_line_end(ch)) {
            cell = store(cell, ch);
        } else {
            cell = store(cell, code::hard_return);
            losses_.split_lines = true;
            continue;
        }
        ++offset;
    }
    textendcell_ = cell;
    return offset;
}

/// Gives the cell for the next byte.
cell_index screen_image::store(cell_index cell, char ch) {
    scrimage_[cell] = {ch};
    if (ch == code::settings_line && column_of(cell) > 0) losses_.split_lines = true;
    if (!is_line_end(ch)) return cell + 1;
    const cell_index next = next_row_start(cell);
    std::fill(scrimage_.begin() + cell + 1, scrimage_.begin() + next, image_cell{image_cell::fill});
    return next;
}

void screen_image::apply_style(cell_index next, char style) {
    const cell_index styled = text_cell_before(next - 1);
    if (styled < 0 || scrimage_[styled].style != code::no_style) losses_.dropped_bytes = true;
    if (styled >= 0) scrimage_[styled].style = style;
}

std::string screen_image::decode_before(cell_index last) const {
    std::string text;
    for (cell_index cell = 0; cell <= last; ++cell) {
        if (cell < image_cells && scrimage_[cell].ch == code::settings_line) end_paragraph(text);
        if (cell == blockfirstcell_) text += code::block_start;
        if (cell == blockendcell_) text += code::block_end;
        if (cell < last) append_cell(text, scrimage_[cell]);
    }
    return text;
}

text_position screen_image::cellofs(cell_index cell) const {
    return std::ssize(decode_before(std::min(cell, row_end(cell))));
}

std::string screen_image::text_of(cell_index first, cell_index last) const {
    std::string text;
    for (cell_index cell = first; cell < last; ++cell) append_cell(text, scrimage_[cell]);
    return text;
}

cell_index screen_image::row_end(cell_index cell) const {
    cell = row_start(cell);
    while (scrimage_[cell].is_character()) ++cell;
    return cell;
}

cell_index screen_image::text_cell_before(cell_index cell) const {
    while (cell >= 0 && !scrimage_[cell].is_text()) --cell;
    return cell;
}

cell_index screen_image::clampcell(cell_index cell) const {
    return row_start(cell) > textendcell_ ? textendcell_ : cell;
}

int screen_image::logical_column(cell_index cell) const {
    const auto takes_column = [](const image_cell& c) { return !is_print_control(c.ch); };
    return std::count_if(scrimage_.begin() + row_start(cell), scrimage_.begin() + cell,
                         takes_column);
}

cell_index screen_image::colcell(cell_index in_row, int logical_column) const {
    cell_index cell = row_start(in_row);
    for (; logical_column > 0 && cell + 1 < next_row_start(in_row); ++cell) {
        if (!is_print_control(scrimage_[cell].ch)) --logical_column;
    }
    return cell;
}

void screen_image::endrow(cell_index cell, char line_end) {
    if (scrimage_[row_start(cell)].ch == image_cell::past_end) return;
    const cell_index end = row_end(cell);
    if (!scrimage_[end].is_text()) store(end, line_end);
}

void screen_image::opencell(cell_index cell) {
    std::shift_right(scrimage_.begin() + cell, scrimage_.begin() + next_row_start(cell), 1);
    move_block_edges(cell, 1);
}

void screen_image::dropcells(cell_index cell, int count) {
    const auto end = scrimage_.begin() + next_row_start(cell);
    const image_cell free = *(end - 1);
    std::fill(std::shift_left(scrimage_.begin() + cell, end, count), end, free);
    move_block_edges(cell, -count);
}

void screen_image::move_block_edges(cell_index after, int distance) {
    for (cell_index* edge : {&blockfirstcell_, &blockendcell_}) {
        if (*edge <= after || *edge >= next_row_start(after)) continue;
        *edge = std::max(*edge + distance, after);
    }
}

}  // namespace kelvora::klve
