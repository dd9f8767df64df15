#pragma once

#include <cstdint>
#include <functional>

#include "platform/console.h"

namespace kelvora::klvtree {

/// Where a graphics package draws its next character, and the control codes that move it.
struct text_cursor {
    /// The pixels from one character to the next, and from one line to the next.
    int pitch = 0;
    int largest_x = 0;
    platform::point at;

    void new_line() { at = {0, at.y + pitch}; }

    /// Acts on codes 7 to 13; false for any other. A form feed calls `clear_screen`.
    bool obey(std::uint8_t code, platform::console& console,
              const std::function<void()>& clear_screen);

    /// The pixels of the character at the cursor.
    platform::rect cell() const { return {at.x, at.y, at.x + pitch - 1, at.y + pitch - 1}; }
};

}  // namespace kelvora::klvtree
