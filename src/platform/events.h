#pragma once

#include <variant>

#include "platform/geometry.h"
#include "platform/keys.h"

namespace kelvora::platform {

struct key_event {
    keycode code = 0;
    /// Part of a text that the user pasted, not typed.
    bool pasted = false;

    bool operator==(const key_event&) const = default;
};

/// The mouse as a whole, after it moved or a button changed. In a text mode a cell counts as
/// 8 x 8 pixels.
struct mouse_state {
    point where;
    /// The pixels that the user may have meant. A window knows the very pixel; a terminal knows
    /// only the cell, and `where` is its middle.
    rect reach;
    bool pressed = false;

    bool operator==(const mouse_state&) const = default;
};

/// What was shown is lost or no longer fits, and must be presented again.
struct redraw_request {
    bool operator==(const redraw_request&) const = default;
};

using event = std::variant<key_event, mouse_state, redraw_request>;

}  // namespace kelvora::platform
