/*
 * Drives the Hercules card in both its modes: single pixels, fills, and text drawn as glyphs in
 * the graphics mode. Pixels go through the video memory of the base class, which updates the
 * screen as well, while fills in text mode go straight to the console's cells. Written characters
 * pass through the text cursor, which either obeys them as control codes or leaves them to be
 * drawn.
 */
#include "klvtree/hercules_graphics.h"

#include <algorithm>

#include "base/ascii.h"
#include "platform/glyphs.h"

namespace kelvora::klvtree {
namespace {

using platform::glyph_size;
using platform::point;

constexpr int banks = 4;
constexpr int bytes_per_row = 90;
constexpr int largest_x = 719;
/// The rows of pixels that whole lines of text fill.
constexpr int text_height = 344;
constexpr int colour_bits = 0x0F;

constexpr int text_cells = platform::screen_rows * platform::screen_cols;
// The low byte is the character and the high byte its attribute, the order in which hercfill takes
// a word apart.
constexpr std::uint16_t blank_cell = platform::plain_attribute << 8 | ' ';

}  // namespace

hercules_graphics::hercules_graphics(platform::console& console)
    : graphics_package(console, banks, bytes_per_row),
      console_(console),
      cursor_{.pitch = glyph_size, .largest_x = largest_x} {}

void hercules_graphics::hercscreen(hercules_screen screen) {
    video().set_mode(screen == hercules_screen::graphics ? platform::video_mode::hercules
                                                         : platform::video_mode::monochrome_text);
}

void hercules_graphics::herccls() {
    if (console_.pixels()) {
        video().clear();
    } else {
        console_.text().move_cursor({});
        hercfill(blank_cell, text_cells);
    }
}

void hercules_graphics::hercfill(std::uint16_t value, int count) {
    const auto low = static_cast<std::uint8_t>(value);
    const auto high = static_cast<std::uint8_t>(value >> 8);
    // The limit keeps a large count within the card's memory; a count of zero or less writes
    // nothing.
    for (int word = 0; word < std::min(count, memory().size() / 2); ++word) {
        if (console_.pixels()) {
            video().store(2 * word, low);
            video().store(2 * word + 1, high);
        } else {
            console_.text().put({word / platform::screen_cols, word % platform::screen_cols},
                                {low, high});
        }
    }
}

void hercules_graphics::hercscroll() {
    video().scroll_up(text_height, glyph_size);
}

std::optional<int> hercules_graphics::hercpoint(point where) const {
    if (!memory().bounds().contains(where)) return std::nullopt;
    return memory().pixel(where);
}

bool hercules_graphics::hercpset(point where, int colour) {
    const std::optional<int> old = hercpoint(where);
    if (!old) return false;
    // With xor_colour, colour 0x81 turns a lit pixel off (1 ^ 1 = 0) and a second time on again,
    // while 0x80 leaves it as it is.
    const int lit = (colour & colour_bits) != 0 ? 1 : 0;
    video().set_pixel(where, (colour & xor_colour) != 0 ? *old ^ lit : lit);
    return true;
}

int hercules_graphics::hercputc(char character) {
    // Wrapping and scrolling wait until the next character arrives, so text that ends on the
    // bottom line does not scroll by itself. A cursor at y 344 scrolls the screen and goes on at
    // 336.
    if (cursor_.at.x > largest_x - glyph_size) cursor_.new_line();
    if (cursor_.at.y >= text_height) {
        hercscroll();
        cursor_.at.y = text_height - glyph_size;
    }
    const auto code = static_cast<std::uint8_t>(character);
    // Codes above 127 are dropped: neither obeyed nor drawn, and the cursor stays. Control codes
    // that the cursor does not know are drawn as glyphs.
    if (base::is_ascii(code) && !cursor_.obey(code, console_, [this] { herccls(); })) {
        draw_glyph(cursor_.at, code);
        cursor_.at.x += glyph_size;
    }
    return cursor_.at.x;
}

int hercules_graphics::hercputs(std::string_view text) {
    for (const char character : text) hercputc(character);
    return cursor_.at.x;
}

}  // namespace kelvora::klvtree
