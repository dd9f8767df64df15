#include "platform/console.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/errors.h"

namespace kelvora::platform {
namespace {

/// F12 steps through these; one more press holds nothing again.
enum f12_step { holds_nothing, holds_shift, holds_ctrl, holds_alt, f12_steps };

/// Input beyond this stays with the device until the program has caught up.
constexpr std::size_t most_events_waiting = 4096;

bool is_mouse_report(const event& waiting) {
    return std::holds_alternative<mouse_state>(waiting);
}

bool is_pasted_text(keycode code) {
    return base::is_printable(code) || code == key::enter || code == key::tab;
}

}  // namespace

void end_by_interrupt() {
    throw base::program_exit{1, "interrupted"};
}

bool console::set_mode(int mode) {
    if (is_text_mode(mode)) {
        pixels_.reset();
        text_.set_cursor_shape(cursor_shape::underline);
    } else if (const auto graphics = find_graphics_mode(mode)) {
        pixels_.emplace(*graphics);
    } else {
        return false;
    }
    text_.clear();
    return true;
}

keycode console::read_key() {
    for (;;) {
        if (const auto code = read_key_or_shift()) return *code;
    }
}

std::optional<keycode> console::read_key_or_shift() {
    const int presses_before = f12_presses_;
    const bool lost_before = paste_lost_characters_;
    for (;;) {
        while (!events_.empty() && !next_is_key()) take_mouse_report();
        if (!events_.empty()) break;
        if (f12_presses_ != presses_before || paste_lost_characters_ != lost_before) {
            return std::nullopt;
        }
        wait_for_input();
    }
    const key_event typed = std::get<key_event>(events_.front());
    events_.pop_front();
    key_was_pasted_ = typed.pasted;
    return typed.code;
}

modifiers console::shift_flags() const {
    return {.shift = f12_presses_ == holds_shift,
            .ctrl = f12_presses_ == holds_ctrl,
            .alt = f12_presses_ == holds_alt};
}

mouse_state console::await_mouse() {
    for (;; wait_for_input()) {
        if (std::ranges::count(events_, event{key_event{key::ctrl_c}}) > 0) end_by_interrupt();
        const auto report = std::ranges::find_if(events_, is_mouse_report);
        if (report == events_.end()) continue;
        mouse_ = std::get<mouse_state>(*report);
        events_.erase(report);
        return mouse_;
    }
}

void console::pause(duration time) {
    present();
    device_.sleep(time);
}

void console::present() {
    if (pixels_) {
        device_.present(*pixels_);
        picture_was_shown_ = true;
    } else if (text_.used() || picture_was_shown_) {
        device_.present(text_);
    }
    next_frame_ = device_.now() + frame_time;
}

void console::start_frame() {
    present();
    while (events_.size() < most_events_waiting) {
        const auto arrived = device_.poll_event();
        if (!arrived) break;
        accept(*arrived);
    }
}

/// While input is streaming in, as in a paste, the screen is sent once a frame, not once a key.
void console::wait_for_input() {
    const auto arrived = device_.poll_event();
    if (!arrived || device_.now() >= next_frame_) present();
    accept(arrived ? *arrived : device_.wait_event());
}

void console::accept(const event& arrived) {
    if (is_mouse_report(arrived)) events_.push_back(arrived);
    const auto* typed = std::get_if<key_event>(&arrived);
    if (!typed) return;
    if (typed->pasted) {
        accept_pasted(typed->code);
        return;
    }
    if (typed->code == key::f12) {
        f12_presses_ = (f12_presses_ + 1) % f12_steps;
        return;
    }
    const keycode code = with_modifiers(typed->code, shift_flags());
    f12_presses_ = holds_nothing;
    // Neither a terminal nor a desktop passes PrtSc on.
    events_.emplace_back(key_event{code == key::ctrl('P') ? key::print_screen : code});
}

/// A paste is text, not keys: what F12 holds is kept for the next key that is typed, and a
/// character left out cannot stand for PrtSc.
void console::accept_pasted(keycode code) {
    if (is_pasted_text(code)) {
        events_.emplace_back(key_event{code, true});
    } else {
        paste_lost_characters_ = true;
    }
}

void console::take_mouse_report() {
    if (next_is_key()) return;
    mouse_ = std::get<mouse_state>(events_.front());
    events_.pop_front();
}

}  // namespace kelvora::platform
