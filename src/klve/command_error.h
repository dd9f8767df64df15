#pragma once

#include <stdexcept>

namespace kelvora::klve {

/// Ends the running command; the session shows the text and editing goes on. Whoever throws it
/// leaves the edited text whole.
class command_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failure that the user has seen already, and answered with Cancel.
class cancelled : public command_error {
public:
    using command_error::command_error;
};

}  // namespace kelvora::klve
