#include "platform/glyphs.h"

#include <algorithm>
#include <bit>

#include "platform/glyph_sheet.h"

namespace kelvora::platform {
namespace {

constexpr auto font = read_glyph_sheet<256, glyph_size>(
#include "assets/glyphs8x8.txt.inc"
);

enum class glyph_kind { letter, shade, frame, block };

glyph_kind kind_of(std::uint8_t code) {
    if (code < 0xB0 || code > 0xDF) return glyph_kind::letter;
    if (code < 0xB3) return glyph_kind::shade;
    return code < 0xDB ? glyph_kind::frame : glyph_kind::block;
}

// A taller cell gets new rows between those of the glyph, because doubling rows would thicken some
// strokes and not others. These give each row of the cell in half rows of the glyph: an odd number
// lies between two rows, and a number outside 0..14 is margin.
constexpr std::array<int, 14> half_rows_of_14{-1, 0, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15};
constexpr int top_margin_of_19 = 2;
constexpr int last_half_row = 2 * (glyph_size - 1);

int half_row(int y, int height) {
    if (height == glyph_size) return 2 * y;
    return height == std::ssize(half_rows_of_14) ? half_rows_of_14[y] : y - top_margin_of_19;
}

/// Continues the strokes that pass from one row to the next, straight or slanting.
unsigned row_between(unsigned upper, unsigned lower) {
    const unsigned straight = upper & lower;
    const bool upper_is_thinner = std::popcount(upper) <= std::popcount(lower);
    const unsigned thin = upper_is_thinner ? upper : lower;
    const unsigned slanting = (upper_is_thinner ? lower : upper) & ~straight;
    return straight | (thin & (slanting << 1 | slanting >> 1));
}

unsigned row_of_cell(std::uint8_t code, int y, int height) {
    const glyph& rows = font[code];
    const glyph_kind kind = kind_of(code);
    if (kind == glyph_kind::shade) return rows[y % glyph_size];
    if (kind == glyph_kind::block) return rows[y * glyph_size / height];

    const int wanted = half_row(y, height);
    const int half = std::clamp(wanted, 0, last_half_row);
    if (half != wanted && kind == glyph_kind::letter) return 0;
    return row_between(rows[half / 2], rows[(half + 1) / 2]);
}

}  // namespace

const glyph& glyph_of(std::uint8_t code) {
    return font[code];
}

void draw_character(pixel_screen& screen, point top_left, std::uint8_t code, int colour,
                    int background) {
    const graphics_mode& mode = screen.mode();
    if (top_left.x >= mode.width || top_left.y >= mode.height) return;
    // Frames and blocks must meet their neighbours, so they repeat their last column.
    const int inked_width = kind_of(code) == glyph_kind::letter ? glyph_size : mode.cell_width;
    for (int y = 0; y < mode.cell_height; ++y) {
        const unsigned bits = row_of_cell(code, y, mode.cell_height);
        for (int x = 0; x < mode.cell_width; ++x) {
            const bool ink = x < inked_width && (bits & 0x80U >> std::min(x, glyph_size - 1)) != 0;
            screen.set({top_left.x + x, top_left.y + y}, ink ? colour : background);
        }
    }
    const rect cell{top_left.x, top_left.y, top_left.x + mode.cell_width - 1,
                    top_left.y + mode.cell_height - 1};
    screen.add_label({cell, code, static_cast<std::uint8_t>(colour & (mode.colours - 1))});
}

}  // namespace kelvora::platform
