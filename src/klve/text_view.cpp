#include "klve/text_view.h"

#include <algorithm>
#include <array>
#include <limits>

#include "klve/command_error.h"
#include "klve/layout.h"
#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

constexpr int scroll_step = 20;
constexpr int max_hoffset = 60;

struct style_colours {
    platform::attribute outside;
    platform::attribute in_block;
};

/// Added to the attributes of the cells on either side of the block.
constexpr platform::attribute before_block = 0x20;
constexpr platform::attribute after_block = 0x40;

constexpr style_colours colours_of(char style) {
    switch (style) {
    case code::underline: return {0x01, 0x78};
    case code::bold: return {0x0F, 0xF0};
    case code::bold_underline: return {0x09, 0xF8};
    default: return {0x07, 0x70};
    }
}

constexpr std::uint8_t glyph_of(char ch) {
    switch (ch) {
    case code::hard_return: return hard_return_glyph;
    case code::settings_line: return settings_line_glyph;
    case code::padding: return ' ';
    default: return ch;
    }
}

/// The cells that show where the block is.
struct highlight {
    cell_index before = -1;
    cell_index first = -1;
    cell_index end = -1;
    cell_index after = -1;

    platform::attribute attribute_of(cell_index cell, char style) const {
        const style_colours colours = colours_of(style);
        if (cell >= first && cell < end) return colours.in_block;
        if (cell == before) return colours.outside | before_block;
        return cell == after ? colours.outside | after_block : colours.outside;
    }
};

constexpr std::array<char, 2> line_end_codes{code::hard_return, code::soft_return};
constexpr std::string_view line_ends{line_end_codes.data(), line_end_codes.size()};

/// The window up to its last line end: what a failure to page leaves for the screen.
std::string_view lines_in_memory(const paged_buffer& bytes) {
    const std::string_view window = bytes.textwindow();
    return window.substr(0, window.find_last_of(line_ends) + 1);
}

highlight highlight_of(const screen_image& image, bool marking, cell_index cursor) {
    highlight block{.first = image.blockfirstcell(),
                    .end = marking ? cursor + 1 : image.blockendcell()};
    if (block.first < image_cells) block.before = image.text_cell_before(block.first - 1);
    if (!marking && column_of(block.end) != 0) block.after = block.end;
    return block;
}

}  // namespace

void text_view::sethoffset(int hoffset) {
    hoffset_ = std::clamp(hoffset - hoffset % scroll_step, 0, max_hoffset);
}

void text_view::scrtobuf() {
    if (!images_turn_) return;
    end_typed_over_row();
    write_image();
}

/// Left open, such a row would run into the next line.
void text_view::end_typed_over_row() {
    if (image_[next_row_start(curcell_) - 1].ch == image_cell::fill || below_lines_in_memory()) {
        endrow();
    }
}

bool text_view::below_lines_in_memory() const {
    return cut_short_ && image_[next_row_start(curcell_) - 1].ch == image_cell::past_end;
}

void text_view::write_image() {
    text_.write_back(first_byte_, first_byte_ + screenbytes_, image_.decodeimage(),
                     image_.losses());
    images_turn_ = false;
}

void text_view::buftoscr() {
    if (images_turn_) return;
    text_.remove_empty_block();
    try {
        encode_from_top();
    } catch (const command_error&) {
        // The lines that are in memory may still fill the screen, which then lacks nothing.
        const std::string_view lines = lines_from_top();
        if (lines.empty()) throw;
        encode_cut_short(lines);
        if (cut_short_) throw;
    }
}

void text_view::encode_from_top() {
    const text_position top = skiphidden(text_, text_.topline());
    const std::string_view shown = text_.read(top, top + screen_image::max_bytes);
    text_.set_topline(top);
    encode(shown);
}

void text_view::encode(std::string_view text) {
    cut_short_ = false;
    first_byte_ = text_.topline();
    const text_position blockend =
        text_.marking() ? std::numeric_limits<text_position>::max() : text_.blockend();
    screenbytes_ = static_cast<text_position>(
        image_.encodeimage(text, text_.blockstart() - first_byte_, blockend - first_byte_));
    images_turn_ = true;
    curcell_ = image_.clampcell(curcell_);
}

void text_view::recover() {
    try {
        buftoscr();
    } catch (const command_error&) {
        if (images_turn_) return;
        // The disk fails or the text is too large, and the top's line is not in memory.
        text_.set_topline(nearest_in_memory(text_.topline()));
        encode_cut_short(lines_from_top());
    }
}

void text_view::encode_cut_short(std::string_view lines) {
    encode(lines);
    cut_short_ = !image_.full();
}

std::string_view text_view::lines_from_top() const {
    const std::string_view lines = lines_in_memory(text_.bytes());
    const text_position top = text_.topline() - text_.bytes().winfirst();
    return top >= 0 && top < std::ssize(lines) ? lines.substr(top) : std::string_view{};
}

text_position text_view::nearest_in_memory(text_position p) const {
    const std::string_view lines = lines_in_memory(text_.bytes());
    const text_position winfirst = text_.bytes().winfirst();
    // Unless it begins the text, the window may begin inside a line.
    const auto first =
        winfirst == 0 ? 0 : static_cast<text_position>(lines.find_first_of(line_ends) + 1);
    const std::string_view before_last_end = lines.substr(0, lines.empty() ? 0 : lines.size() - 1);
    const auto last = static_cast<text_position>(before_last_end.find_last_of(line_ends) + 1);
    return winfirst + std::max(first, std::min(p - winfirst, last));
}

text_position text_view::cellpos(cell_index cell) {
    scrtobuf();
    return first_byte_ + image_.cellofs(cell);
}

void text_view::endrow() {
    // Below the lines in memory a soft return would join the row to the unseen line after them.
    const bool soft = settings_.docmode && !below_lines_in_memory();
    image_.endrow(curcell_, soft ? code::soft_return : code::hard_return);
}

void text_view::erase(cell_index first, cell_index last) {
    if (last <= image_.row_end(first) && !text_.blockset()) {
        image_.dropcells(first, last - first);
        return;
    }
    end_typed_over_row();
    for (cell_index cell = first; cell < last; ++cell) image_[cell] = {image_cell::fill};
    write_image();
}

void text_view::scrolllines(std::int64_t lines) {
    scrtobuf();
    try {
        text_.set_topline(movelines(text_, text_.topline(), lines));
    } catch (const command_error&) {
        // The text could be brought in no farther: the move ends at the last line in memory.
        const paged_buffer& bytes = text_.bytes();
        text_.set_topline(nearest_in_memory(lines > 0 ? bytes.winend() : bytes.winfirst()));
        throw;
    }
    buftoscr();
}

void text_view::scroll_to(text_position top) {
    const text_position old_top = text_.topline();
    text_.set_topline(top);
    try {
        buftoscr();
    } catch (const command_error&) {
        if (!images_turn_) text_.set_topline(old_top);
        throw;
    }
}

void text_view::topat(text_position p) {
    // In a line too long for one row, `p` is on a later row; perhaps even below the screen.
    const text_position column = column_in_line(text_, p);
    const text_position rows = column / max_line_length;
    const text_position skipped = rows < image_rows ? 0 : rows;
    text_.set_topline(stepvisible(text_, movelines(text_, p, 0), skipped * max_line_length));
    curcell_ = static_cast<cell_index>((rows - skipped) * image_cols + column % max_line_length);
}

void text_view::follow_cursor() {
    const int column = column_of(curcell_);
    if (column < hoffset_) sethoffset(column);
    if (column > hoffset_ + last_screen_col) {
        sethoffset(column - platform::screen_cols + scroll_step);
    }
}

void text_view::drawrows() {
    buftoscr();
    draw();
}

void text_view::preview() {
    encode_from_top();
    draw();
    discard_image();
}

void text_view::draw() {
    follow_cursor();
    const highlight block = highlight_of(image_, text_.marking(), curcell_);
    for (int row = 0; row < image_rows; ++row) {
        std::array<platform::cell, platform::screen_cols> shown{};
        cell_index cell = row * image_cols + hoffset_;
        for (int col = 0; col < platform::screen_cols && image_[cell].is_text(); ++col, ++cell) {
            shown[col] = {glyph_of(image_[cell].ch), block.attribute_of(cell, image_[cell].style)};
        }
        screen_.write({row::first_text + row, 0}, shown);
    }
    status_.drawruler(hoffset_);
    screen_.move_cursor({row::first_text + curcell_ / image_cols, column_of(curcell_) - hoffset_});
}

}  // namespace kelvora::klve
