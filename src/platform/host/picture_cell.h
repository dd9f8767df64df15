#pragma once

// How the pixels of an area look as one character.

#include <cstdint>
#include <optional>

#include "platform/host/terminal_grid.h"
#include "platform/pixel_screen.h"

namespace kelvora::platform {

/// The colour that most pixels of `area` have, `except` aside; nothing if no other is there.
std::optional<std::uint8_t> commonest_colour(const pixel_screen& screen, rect area,
                                             std::optional<std::uint8_t> except = {});

/// Block characters for the edges of filled shapes and for spots of ink at least five pixels
/// square, and braille dots for lines, of which not even a single pixel is lost. `area` must be on
/// the screen and not empty.
terminal_cell picture_cell(const pixel_screen& screen, rect area);

/// Share number `index` of `count` even ones. None is empty, so they overlap when pixels are few.
terminal_layout::extent share_of(terminal_layout::extent whole, int index, int count);

}  // namespace kelvora::platform
