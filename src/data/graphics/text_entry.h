#pragma once

#include <optional>
#include <string>

#include "data/graphics/canvas.h"
#include "winlib/keyboard.h"

namespace kelvora::data {

/// Lets the user type at most `width` characters from `start` on. The cursor takes one cell more.
/// Enter gives the text, Esc and Tab give nothing, and Ctrl-C ends the program.
std::optional<std::string> ginput(canvas surface, winlib::keyboard& keys, position start,
                                  int width);

}  // namespace kelvora::data
