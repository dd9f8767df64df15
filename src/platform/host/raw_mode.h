#pragma once

#include <termios.h>

#include "platform/host/signals.h"

namespace kelvora::platform {

/// While it lives the terminal passes every byte on at once and unchanged, Ctrl-C and Ctrl-S too.
/// Should the program crash meanwhile, the terminal is still left usable.
class raw_mode {
public:
    raw_mode();
    raw_mode(const raw_mode&) = delete;
    raw_mode& operator=(const raw_mode&) = delete;
    ~raw_mode();

    /// What the terminal's Backspace key sends.
    static char erase_character();

private:
    termios settings_before_{};
    kept_signal_actions crash_actions_before_;
};

}  // namespace kelvora::platform
