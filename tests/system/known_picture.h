#pragma once

#include "platform/glyphs.h"

namespace kelvora::test {

/// Neighbouring pixels all differ, so a picture that is shifted or smoothed does not pass for it.
inline void draw_known_picture(platform::pixel_screen& screen) {
    for (int y = 0; y < screen.mode().height; ++y) {
        for (int x = 0; x < screen.mode().width; ++x) screen.set({x, y}, x + 3 * y);
    }
    platform::draw_character(screen, {10 * screen.mode().cell_width, 0}, 'O', 1);
    platform::draw_character(screen, {11 * screen.mode().cell_width, 0}, 'K', 1);
}

}  // namespace kelvora::test
