#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "platform/console_device.h"
#include "platform/host/curses_screen.h"
#include "platform/host/input_decoder.h"
#include "platform/host/picture_window.h"
#include "platform/host/raw_mode.h"
#include "platform/host/signals.h"

namespace kelvora::platform {

/// The console on the terminal of standard input and output. It takes the keyboard when input is
/// first wanted and the screen when there is first something to show, and no sooner. Pictures go
/// to a window where there is a desktop, and input then comes from both.
class terminal_device final : public console_device {
public:
    explicit terminal_device(bool monochrome);

    features describe() const override;
    void present(const text_screen& screen) override;
    void present(const pixel_screen& screen) override;
    std::optional<event> poll_event() override;
    event wait_event() override;
    void report_mouse(bool on) override;
    void ring_bell() override;
    duration now() override { return coarse_clock(); }
    void sleep(duration time) override;
    void release() override;

private:
    /// Signals are queued first and let go last, so that none finds the terminal raw.
    struct keyboard {
        signal_queue signals;
        raw_mode raw;
    };

    void take_keyboard();
    void take_screen();
    void forget_picture();
    void show_layout();
    std::optional<event> decoded_event();
    void gather(std::optional<duration> timeout);
    void read_terminal();
    void read_window();
    void obey(int signal_number);

    bool monochrome_;
    bool mouse_wanted_ = false;
    bool needs_redraw_ = false;
    input_decoder decoder_;
    duration last_input_{0};
    /// The decoder has waited in vain for the rest of a sequence.
    bool input_dried_up_ = false;
    terminal_layout layout_;
    /// The picture being shown, and the size of terminal that it was laid out for.
    std::optional<pixel_screen> picture_;
    terminal_size picture_room_;
    std::unique_ptr<picture_window> window_;
    std::deque<event> window_events_;
    std::optional<keyboard> keyboard_;
    std::optional<curses_screen> screen_;
};

}  // namespace kelvora::platform
