#pragma once

// What a picture holds, in forms that are easy to compare.

#include <optional>
#include <string>

#include "platform/pixel_screen.h"

namespace kelvora::test {

/// The labels of one row of text cells, counted from 0, without trailing blanks.
std::string picture_row(const platform::pixel_screen& screen, int row);

/// The smallest rectangle around all pixels that are not black; nothing for a blank screen.
std::optional<platform::rect> painted_area(const platform::pixel_screen& screen);

}  // namespace kelvora::test
