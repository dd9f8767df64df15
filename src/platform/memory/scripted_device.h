#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/console_device.h"

namespace kelvora::platform {

/// The keys of a text such as "abc<Enter><Alt-F6><Ctrl-Left><Ctrl-C>". Names are Enter, Esc, Tab,
/// Backspace, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, PrtSc, F1-F10 and F12, each
/// with an optional Shift-, Ctrl- or Alt-. A '<' that starts no such name is itself.
std::vector<keycode> parse_keys(std::string_view text);

/// A console device with no screen, whose user is a script. Steps happen in order. A program that
/// waits when the script is over ends with exit code 1, and so does one that polls for ever.
/// Its clock moves a frame at every reading, and sleeping takes no real time.
class scripted_device final : public console_device {
public:
    /// Keys that are typed only once the program waits for them.
    scripted_device& type(std::string_view keys);
    scripted_device& type(keycode code);
    /// Text that the user pastes: its characters, and Enter for each '\n', marked as pasted.
    scripted_device& paste(std::string_view text);
    /// Keys that a polling program finds waiting.
    scripted_device& type_ahead(std::string_view keys);

    /// The mouse, seen by a program whether it polls or waits.
    scripted_device& mouse(const mouse_state& state);
    scripted_device& press(point where);
    scripted_device& release(point where);
    scripted_device& click(point where);

    /// Runs `action` when the program next waits: the moment to look at the screen.
    scripted_device& on_wait(std::function<void()> action);
    /// Holds the later steps back from a polling program until `ready`, or for a count of polls.
    scripted_device& until(std::function<bool()> ready);
    scripted_device& after_polls(int count);

    bool finished() const { return steps_.empty(); }

    features offered{.interactive = true, .monochrome = false, .mouse = true};
    /// How often a program may poll in vain before it counts as stuck.
    long patience = 2'000'000;

    int bells = 0;
    duration slept{0};
    bool mouse_reported = false;

    features describe() const override { return offered; }
    void present(const text_screen& /*screen*/) override {}
    void present(const pixel_screen& /*screen*/) override {}
    std::optional<event> poll_event() override;
    event wait_event() override;
    void report_mouse(bool on) override { mouse_reported = on; }
    void ring_bell() override { ++bells; }
    duration now() override;
    void sleep(duration time) override { slept += time; }
    void release() override {}

private:
    struct step {
        std::optional<event> input;
        std::function<void()> action;
        /// Whether a poll may take this step; a wait always does.
        std::function<bool()> open_to_polls;
    };

    std::optional<event> take_step();

    std::deque<step> steps_;
    duration clock_{0};
    long vain_polls_ = 0;
};

}  // namespace kelvora::platform
