#pragma once

#include <cstddef>
#include <string>

#include "platform/keys.h"

namespace kelvora::winlib {

/// Whether an input field takes this key as a character. No extended key is one.
bool isinputch(platform::keycode code);

/// Applies a key to the text of an input field: Backspace, Del and Left take its last character
/// back, and an input character is added while there is room.
void edit_line(std::string& text, platform::keycode code, std::size_t max_length);

}  // namespace kelvora::winlib
