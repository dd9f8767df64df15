/*
 * Draws pixels and two kinds of text in the graphics modes of the CGA, and switches between these
 * modes and text. The mode that is set governs the rest: small text is ignored outside the medium
 * resolution. Small text goes on from a cursor kept here, while cell text is given its place on
 * each call.
 */
#include "klvtree/cga_graphics.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "platform/glyph_sheet.h"
#include "platform/glyphs.h"

namespace kelvora::klvtree {
namespace {

using platform::glyph_size;
using platform::point;

constexpr int banks = 2;
constexpr int bytes_per_row = 80;
constexpr int forty_column_text = 0;
constexpr int eighty_column_text = 2;

constexpr int small_size = 5;
constexpr int small_pitch = 6;
constexpr int small_colour = 3;
constexpr int largest_medium_x = 319;
constexpr int letters = 26;
constexpr auto small_font = platform::read_glyph_sheet<104, small_size>(
#include "assets/glyphs5x5.txt.inc"
);

/// Turns four pixels of one bit into four of two bits.
constexpr std::array<std::uint8_t, 16> expansion{0x00, 0x03, 0x0C, 0x0F, 0x30, 0x33, 0x3C, 0x3F,
                                                 0xC0, 0xC3, 0xCC, 0xCF, 0xF0, 0xF3, 0xFC, 0xFF};
constexpr std::uint8_t all_but_first_pixel = 0x3F;

constexpr int cell_tab = 8 * glyph_size;

}  // namespace

cga_graphics::cga_graphics(platform::console& console)
    : graphics_package(console, banks, bytes_per_row),
      console_(console),
      cursor_{.pitch = small_pitch, .largest_x = largest_medium_x} {}

void cga_graphics::grscreen(cga_screen screen) {
    if (screen == cga_screen::text) {
        video().set_mode(forty_columns_ ? forty_column_text : eighty_column_text);
        return;
    }
    // The text branch has already returned, so the flag outlives a switch to text and tells which
    // graphics mode came last.
    forty_columns_ = screen == cga_screen::medium;
    video().set_mode(forty_columns_ ? platform::video_mode::cga_colour
                                    : platform::video_mode::cga_high);
}

void cga_graphics::grcls() {
    video().clear();
    const platform::rect& screen = memory().bounds();
    // Empty bounds mean a screen without pixels. The console's text is cleared then, and the
    // cursor for small text stays where it was.
    if (screen.empty()) {
        console_.text().clear();
    } else {
        cursor_.at = {screen.width() / 2, screen.height() / 2};
    }
}

void cga_graphics::grpset(point where, int colour) {
    video().set_pixel(where, (colour & xor_colour) != 0 ? colour ^ grpoint(where) : colour);
}

int cga_graphics::grputc(char character) {
    const auto code = static_cast<std::uint8_t>(base::to_upper(character));
    if (!base::is_ascii(code) || !has_small_text()) return cursor_.at.x;
    if (!cursor_.obey(code, console_, [this] { grcls(); })) {
        draw_small_glyph(code);
        cursor_.at.x += small_pitch;
    }
    return cursor_.at.x;
}

int cga_graphics::grputs(std::string_view text) {
    if (!has_small_text()) return cursor_.at.x;
    for (const char character : text) {
        // The check comes before each character, so one whose cell would pass x = 319 starts a new
        // line instead. A direct call of grputc has no such check.
        if (cursor_.cell().right > cursor_.largest_x) cursor_.new_line();
        grputc(character);
    }
    return cursor_.at.x;
}

void cga_graphics::draw_small_glyph(std::uint8_t code) {
    point at = cursor_.at;
    // Letters arrive here as capitals, so the sheet leaves out a to z and the codes above 'z' move
    // down by 26: '{' is 123 and uses glyph 97.
    for (const std::uint8_t row : small_font[code > 'z' ? code - letters : code]) {
        // Five pixels fill one group of four and the first pixel of the next. For the row 10101,
        // the first call writes 1010 as 0xCC and the second writes the last bit, shifted to 1000,
        // as 0xC0.
        images().put_group(at, expansion[row >> 1]);
        images().put_group({at.x + memory().pixels_per_group(), at.y}, expansion[(row & 1) << 3],
                           all_but_first_pixel);
        ++at.y;
    }
    // The symbols below the blank are not those of the code page, so they stay pixels.
    if (!base::is_control(code)) video().add_label(cursor_.cell(), code, small_colour);
}

void cga_graphics::write_cells(point where, std::string_view text) {
    const auto write = [&](std::uint8_t code) {
        draw_glyph(where, code);
        where.x += glyph_size;
        // The wrap follows the drawing: on a screen 640 pixels wide the cell at 632 is drawn, x
        // becomes 640 and the next cell starts at 0, one row down.
        if (where.x > memory().bounds().right) where = {0, where.y + glyph_size};
    };
    for (const char character : text) {
        if (character == '\a') {
            console_.beep();
        } else if (character == '\b') {
            where.x = std::max(where.x - glyph_size, 0);
        } else if (character == '\t') {
            // Blanks run to the next multiple of 64 pixels. From x = 16 that takes 6 of them, and
            // from x = 64 a full 8.
            for (int x = where.x % cell_tab; x < cell_tab; x += glyph_size) write(' ');
        } else {
            write(static_cast<std::uint8_t>(character));
        }
    }
}

}  // namespace kelvora::klvtree
