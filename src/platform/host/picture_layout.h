#pragma once

#include "platform/host/terminal_grid.h"
#include "platform/pixel_screen.h"

namespace kelvora::platform {

/// Fits a picture to a terminal. Its labels become real characters and get their rows first; the
/// pixels share the other rows. It takes 80 x 25 cells of a larger terminal, or as many more as a
/// screen full of its text would need.
terminal_layout lay_out_picture(const pixel_screen& screen, terminal_size terminal);

}  // namespace kelvora::platform
