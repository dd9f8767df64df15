#pragma once

#include <string>

#include "shell/desk.h"

namespace kelvora::shell {

struct input_field {
    position start;
    std::size_t max_length = 0;
    bool noletters = false;
};

struct typed_text {
    std::string text;
    /// The user ended with Esc or '/' instead of Enter.
    bool interrupted = false;
};

/// Lets the user type a text into one row of the consultation window. Ctrl-C ends the program.
typed_text inputline(desk& windows, winlib::keyboard& keys, const input_field& field);

}  // namespace kelvora::shell
