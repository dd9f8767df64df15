#pragma once

#include <chrono>
#include <optional>

#include "base/errors.h"
#include "platform/events.h"
#include "platform/pixel_screen.h"
#include "platform/text_screen.h"

namespace kelvora::platform {

using duration = std::chrono::milliseconds;

inline constexpr duration frame_time{16};

/// Ends a program that needs a key when its input is over.
[[noreturn]] inline void end_by_lack_of_input() {
    throw base::program_exit{1, "the input ended while a key was awaited"};
}

/// What a console stands on: a terminal, a script in memory, or standard input alone.
/// Operations that take input throw base::program_exit once no more can come.
class console_device {
public:
    struct features {
        bool interactive = false;
        bool monochrome = false;
        bool mouse = false;
    };

    virtual ~console_device() = default;

    virtual features describe() const = 0;

    virtual void present(const text_screen& screen) = 0;
    virtual void present(const pixel_screen& screen) = 0;

    /// An event that has already arrived.
    virtual std::optional<event> poll_event() = 0;
    /// Sleeps until there is one.
    virtual event wait_event() = 0;
    virtual void report_mouse(bool on) = 0;

    virtual void ring_bell() = 0;
    /// A steady clock, cheap enough to read between any two statements.
    virtual duration now() = 0;
    virtual void sleep(duration time) = 0;

    /// Gives the terminal back, as for a child program. The next use takes it again.
    virtual void release() = 0;
};

}  // namespace kelvora::platform
