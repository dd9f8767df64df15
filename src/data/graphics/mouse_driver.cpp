/*
 * Tracks the last seen mouse state and one press that nobody has taken yet. Polled and awaited
 * states alike pass through note, which keeps the two in step.
 */
#include "data/graphics/mouse_driver.h"

#include <utility>

namespace kelvora::data {

void mouse_driver::listen(bool on) {
    if (std::exchange(listening_, on) == on) return;
    console_.report_mouse(on);
    if (on) return;
    // Once reports stop, a release would go unseen, and mousewaitup could wait for it without end.
    now_.pressed = false;
    untaken_press_.reset();
}

std::optional<mouse_state> mouse_driver::take_press() {
    if (!untaken_press_) mousecall();
    return std::exchange(untaken_press_, std::nullopt);
}

mouse_state mouse_driver::await_press() {
    listen(true);
    mousecall();
    while (!now_.pressed) note(console_.await_mouse());
    return now_;
}

mouse_state mouse_driver::follow_drag() {
    const mouse_state before = now_;
    // The release may have gone by while keys were being read, so look before sleeping.
    if (before.pressed && mousecall() == before) note(console_.await_mouse());
    return now_;
}

void mouse_driver::mousewaitup() {
    while (now_.pressed) follow_drag();
}

const mouse_state& mouse_driver::note(const mouse_state& seen) {
    // Only a change from up to down is a press, so this must compare before now_ is overwritten.
    if (seen.pressed && !now_.pressed) untaken_press_ = seen;
    return now_ = seen;
}

}  // namespace kelvora::data
