#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "platform/console_device.h"

namespace kelvora::platform {

/// Ends the program as the user asked by typing Ctrl-C.
[[noreturn]] void end_by_interrupt();

/// The screen, keyboard, mouse, speaker and clock of the PC.
///
/// The screen reaches the user whenever the program waits, and about 60 times a second while it
/// polls. Waiting and polling throw base::program_exit after a hang-up, a signal to end, or the
/// end of the input.
class console {
public:
    explicit console(console_device& device) : device_(device) {}

    /// Whether a person is there. Without one nothing is drawn and keys come from standard input.
    bool interactive() const { return device_.describe().interactive; }
    bool monochrome() const { return device_.describe().monochrome; }
    bool has_mouse() const { return device_.describe().mouse; }

    text_screen& text() { return text_; }
    const text_screen& text() const { return text_; }

    /// The picture, or null in a text mode. Setting a mode replaces it.
    pixel_screen* pixels() { return pixels_ ? &*pixels_ : nullptr; }
    const pixel_screen* pixels() const { return pixels_ ? &*pixels_ : nullptr; }

    /// Sets a video mode with a blank screen. False, and no change, when there is no such mode.
    bool set_mode(int mode);

    keycode read_key();
    /// Like read_key, but gives nothing when F12 has changed the shift flags first, or characters
    /// of a paste have been left out while it waited.
    std::optional<keycode> read_key_or_shift();
    /// Whether the key read last was part of a paste rather than typed.
    bool key_was_pasted() const { return key_was_pasted_; }
    /// Whether characters of a paste have been left out since this was last asked. A paste gives
    /// only printable characters, line ends and Tabs, with no modifier, so that none of its bytes
    /// can run a command.
    bool paste_lost_characters() { return std::exchange(paste_lost_characters_, false); }
    /// The modifier that F12 holds for the next key.
    modifiers shift_flags() const;

    /// Whether read_key would return at once. Costs no system call in the common case. Input keeps
    /// its order: a key typed after a click is not waiting until the click has been polled.
    bool key_waiting() { return input_waiting() && next_is_key(); }

    /// Whether a key or a mouse report is waiting: one test for the price of either.
    bool input_waiting() {
        look_for_input();
        return !events_.empty();
    }

    /// Mouse reports are off at first, so that the user can select text in the terminal. Turning
    /// them off lets go of the button, whose release would never be heard.
    void report_mouse(bool on) {
        device_.report_mouse(on);
        if (!on) mouse_.pressed = false;
    }
    /// The mouse now. Every press and every release is seen by one call, however short it was.
    mouse_state poll_mouse() {
        look_for_input();
        if (!events_.empty()) take_mouse_report();
        return mouse_;
    }
    /// Sleeps until the mouse moves or a button changes. Keys typed meanwhile stay waiting, except
    /// that Ctrl-C ends the program.
    mouse_state await_mouse();
    /// Shows the screen and sleeps until a key or a mouse report is waiting.
    void await_input() {
        while (!input_waiting()) wait_for_input();
    }

    void beep() { device_.ring_bell(); }
    /// Shows the screen and sleeps.
    void pause(duration time);
    /// Shows the screen now.
    void present();

    /// Lets a child program have the terminal; the next wait takes it back and redraws.
    void release() { device_.release(); }

private:
    void look_for_input() {
        if (device_.now() >= next_frame_) start_frame();
    }
    void start_frame();
    void wait_for_input();
    void accept(const event& arrived);
    void accept_pasted(keycode code);
    bool next_is_key() const { return std::holds_alternative<key_event>(events_.front()); }
    void take_mouse_report();

    console_device& device_;
    text_screen text_;
    std::optional<pixel_screen> pixels_;
    /// Then even a text screen that was never written must be shown, to replace the picture.
    bool picture_was_shown_ = false;
    std::deque<event> events_;
    mouse_state mouse_;
    int f12_presses_ = 0;
    bool key_was_pasted_ = false;
    bool paste_lost_characters_ = false;
    /// A run that is over within its first frame never takes the terminal, and so cannot flicker.
    duration next_frame_ = device_.now() + frame_time;
};

}  // namespace kelvora::platform
