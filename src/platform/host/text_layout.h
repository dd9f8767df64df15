#pragma once

#include "platform/host/terminal_grid.h"
#include "platform/text_screen.h"

namespace kelvora::platform {

/// Fits the text screen to a terminal. Where rows are short it leaves out blank ones first, then
/// those with only frames, and only then shows the stretch that holds the screen's focus. The row
/// of the screen's prompt is always shown, and where columns are short, the prompt's column.
terminal_layout lay_out_text(const text_screen& screen, terminal_size room, bool monochrome);

}  // namespace kelvora::platform
