#pragma once

// Choosing among the colours that a terminal has.

#include "platform/host/terminal_grid.h"

namespace kelvora::platform {

/// How a cell is asked of the terminal. The colours are its own numbers, -1 its defaults.
struct terminal_style {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool reverse = false;

    bool operator==(const terminal_style&) const = default;
};

/// The nearest that a terminal of so many colours comes to the cell, its text kept readable.
/// Of 256 colours only those above 15 are used, since users redefine the others.
terminal_style style_for(const terminal_cell& shown, int colours);

}  // namespace kelvora::platform
