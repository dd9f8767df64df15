/*
 * Draws screens on the terminal, or pictures in a window, and turns what comes back into one
 * stream of events. The present calls fill layout_ and draw it, and the same layout later
 * translates mouse cells into pixels. Input arrives through gather, which waits on signals,
 * terminal and window together and leaves what it finds in the decoder, the window queue or flags.
 * decoded_event then hands it out one event at a time.
 */
#include "platform/host/terminal_device.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/host/picture_layout.h"
#include "platform/host/text_layout.h"

namespace kelvora::platform {
namespace {

text_screen window_notice() {
    text_screen notice;
    notice.write({0, 0}, "The picture is in a window of its own. Keys work there and here.",
                 plain_attribute);
    notice.set_cursor_shape(cursor_shape::hidden);
    return notice;
}

}  // namespace

terminal_device::terminal_device(bool monochrome)
    : monochrome_(monochrome), decoder_(raw_mode::erase_character()) {}

console_device::features terminal_device::describe() const {
    return {.interactive = true, .monochrome = monochrome_, .mouse = true};
}

void terminal_device::take_keyboard() {
    if (!keyboard_) keyboard_.emplace();
}

void terminal_device::take_screen() {
    take_keyboard();
    if (!screen_) screen_.emplace(!monochrome_);
}

void terminal_device::release() {
    // The screen goes while signals are still queued and the keyboard is still held, the reverse
    // of the order in which take_screen took them.
    screen_.reset();
    keyboard_.reset();
    forget_picture();
}

void terminal_device::forget_picture() {
    picture_.reset();
    window_.reset();
}

void terminal_device::present(const text_screen& screen) {
    take_screen();
    forget_picture();
    layout_ = lay_out_text(screen, screen_->size(), monochrome_);
    show_layout();
}

void terminal_device::present(const pixel_screen& screen) {
    take_screen();
    // A window is tried for once per run of pictures: if none opens, window_ stays empty until
    // forget_picture.
    if (!picture_) window_ = open_picture_window(screen.mode());
    if (picture_ != screen || picture_room_ != screen_->size()) {
        picture_ = screen;
        picture_room_ = screen_->size();
        if (window_) window_->show(screen);
        layout_ = window_ ? lay_out_text(window_notice(), picture_room_, monochrome_)
                          : lay_out_picture(screen, picture_room_);
    }
    show_layout();
}

void terminal_device::show_layout() {
    // With a window open the terminal shows just the notice, whose cells do not stand for the
    // picture's pixels.
    screen_->report_mouse(mouse_wanted_ && !window_);
    screen_->show(layout_.grid);
}

void terminal_device::report_mouse(bool on) {
    mouse_wanted_ = on;
}

void terminal_device::ring_bell() {
    write_to_terminal("\a");
}

std::optional<event> terminal_device::poll_event() {
    if (auto ready = decoded_event()) return ready;
    gather(duration{0});
    return decoded_event();
}

event terminal_device::wait_event() {
    for (;;) {
        if (const auto ready = decoded_event()) return *ready;
        gather(decoder_.patience());
    }
}

void terminal_device::sleep(duration time) {
    // The coarse clock would stretch a short pause severalfold.
    using clock = std::chrono::steady_clock;
    for (const auto end = clock::now() + time; clock::now() < end;) {
        // Rounding up keeps the last fraction from becoming a string of zero waits. The floor at
        // zero matters because the clock may pass the end after the loop's test, and poll takes a
        // negative time as no limit.
        gather(std::max(std::chrono::ceil<duration>(end - clock::now()), duration{0}));
    }
}

std::optional<event> terminal_device::decoded_event() {
    if (std::exchange(needs_redraw_, false)) return redraw_request{};
    if (!window_events_.empty()) {
        const event oldest = window_events_.front();
        window_events_.pop_front();
        return oldest;
    }
    auto input = decoder_.next();
    if (!input && std::exchange(input_dried_up_, false)) input = decoder_.give_up();
    if (!input) return std::nullopt;

    if (const auto* typed = std::get_if<key_event>(&*input)) return *typed;
    const auto& mouse = std::get<terminal_mouse>(*input);
    const rect reach = layout_.pixels_at(mouse.where);
    const point middle{reach.left + reach.width() / 2, reach.top + reach.height() / 2};
    return mouse_state{middle, reach, mouse.pressed};
}

/// Sleeps until there is input or a signal, or the time is up, and takes in what came.
void terminal_device::gather(std::optional<duration> timeout) {
    take_keyboard();
    // poll skips a negative descriptor, so -1 leaves the window out.
    std::array<pollfd, 3> sources{{{STDIN_FILENO, POLLIN},
                                   {keyboard_->signals.fd(), POLLIN},
                                   {window_ ? window_->fd() : -1, POLLIN}}};
    const auto& [terminal, signals, window] = sources;
    ::poll(sources.data(), sources.size(), timeout ? static_cast<int>(timeout->count()) : -1);

    // One source is served per call, signals first; what the others hold stays ready for the next
    // poll.
    if (signals.revents != 0) {
        if (const auto number = keyboard_->signals.take()) obey(*number);
    } else if (terminal.revents != 0) {
        read_terminal();
    } else if (window.revents != 0) {
        read_window();
    } else if (const auto patience = decoder_.patience()) {
        // The second test covers a wait of the full patience that the coarse clock does not show
        // yet. A timeout without limit is empty and compares as less.
        input_dried_up_ = now() - last_input_ >= *patience || timeout >= patience;
    }
}

void terminal_device::read_terminal() {
    std::array<char, 4096> bytes{};
    const ssize_t count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // End of input or a real error counts as a hangup. The call does not return, so the count
    // below is positive.
    if (count <= 0) end_by_signal(SIGHUP);
    decoder_.feed({bytes.data(), static_cast<std::size_t>(count)});
    last_input_ = now();
    input_dried_up_ = false;
}

void terminal_device::read_window() {
    while (const auto input = window_->take_event()) {
        if (mouse_wanted_ || std::holds_alternative<key_event>(*input)) {
            window_events_.push_back(*input);
        }
    }
}

void terminal_device::obey(int signal_number) {
    switch (signal_number) {
    case SIGTSTP:
        // Releasing first gives the terminal back and ends the queueing of signals, so that the
        // raise stops the process. Once continued, it goes on after the raise and asks for a
        // redraw, as the screen is gone.
        release();
        std::raise(SIGTSTP);
        break;
    case SIGCONT:
    case SIGWINCH:
        if (screen_) screen_->start_afresh();
        break;
    default: end_by_signal(signal_number);
    }
    needs_redraw_ = true;
}

}  // namespace kelvora::platform
