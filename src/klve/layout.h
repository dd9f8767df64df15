#pragma once

// Where things stand on the editor's screen, and in which attributes.

#include "platform/text_screen.h"

namespace kelvora::klve {

namespace row {
inline constexpr int header = 0;
inline constexpr int search = 1;
inline constexpr int replace = 2;
inline constexpr int first_text = 3;
/// The ruler, whenever it holds no message or question.
inline constexpr int message = 22;
inline constexpr int status = 23;
inline constexpr int key_labels = 24;
}  // namespace row

inline constexpr int last_screen_col = platform::screen_cols - 1;
inline constexpr platform::box text_area{row::first_text, 0, row::message - 1, last_screen_col};

inline constexpr platform::attribute plain = platform::plain_attribute;
inline constexpr platform::attribute bright = plain | platform::bright_bit;
inline constexpr platform::attribute blinking = bright | platform::blink_bit;

inline constexpr char hard_return_glyph = '\x11';
inline constexpr char settings_line_glyph = '\x10';

/// Blanks a row from `from` to the right edge.
inline void clrline(platform::text_screen& screen, platform::position from) {
    screen.fill({from.row, from.col, from.row, last_screen_col}, {});
}

}  // namespace kelvora::klve
