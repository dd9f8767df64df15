#pragma once

#include <optional>

#include "platform/console.h"

namespace kelvora::data {

using platform::mouse_state;

/// The mouse as rule bases use it. Where there is none, no button is ever down. The pointer is the
/// host's own, laid over the picture, so nothing has to hide it while drawing.
class mouse_driver {
public:
    explicit mouse_driver(platform::console& console) : console_(console) {}

    /// Whether a pick list may use the mouse. GMODE, MOUSEON and MOUSEOFF decide.
    bool mousepresent = false;

    bool installed() const { return console_.has_mouse(); }
    /// While the mouse is listened to, a terminal's user cannot select text with it.
    void listen(bool on);

    /// Whether the last look at the mouse left anything for `take_press` or `mousewaitup` to do.
    bool busy() const { return now_.pressed || untaken_press_; }

    /// Gives each press once, however soon it was released.
    std::optional<mouse_state> take_press();
    /// Sleeps until a button is down. The press is still there to be taken.
    mouse_state await_press();
    /// While a button is down, sleeps until the mouse moves or the button is released.
    mouse_state follow_drag();
    void mousewaitup();

private:
    const mouse_state& mousecall() { return note(console_.poll_mouse()); }
    const mouse_state& note(const mouse_state& seen);

    platform::console& console_;
    mouse_state now_;
    std::optional<mouse_state> untaken_press_;
    bool listening_ = false;
};

}  // namespace kelvora::data
