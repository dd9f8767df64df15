#pragma once

// The font of the graphics modes. Its pictures are in assets/glyphs8x8.txt.

#include <array>
#include <cstdint>

#include "platform/pixel_screen.h"

namespace kelvora::platform {

inline constexpr int glyph_size = 8;

/// The rows from top to bottom, with the leftmost pixel in bit 7.
using glyph = std::array<std::uint8_t, glyph_size>;

/// The picture of a character of code page 437.
const glyph& glyph_of(std::uint8_t code);

/// Paints one whole text cell of the screen's mode (8 x 8, 8 x 14, 9 x 14 or 8 x 19 pixels): the
/// character in `colour` and the rest in `background`. The character becomes the cell's label.
void draw_character(pixel_screen& screen, point top_left, std::uint8_t code, int colour,
                    int background = 0);

}  // namespace kelvora::platform
