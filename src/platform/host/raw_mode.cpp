/*
 * Switches the terminal on standard input to raw mode in the constructor and back to the saved
 * settings in the destructor, with crash handlers in place meanwhile. The old signal actions
 * return last, when the member that keeps them is destroyed after the destructor's body, so the
 * handlers still cover the switch back.
 */
#include "platform/host/raw_mode.h"

#include <unistd.h>

namespace kelvora::platform {
namespace {

constexpr std::initializer_list<int> crash_signals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

/// A signal handler can reach no object, so it sets the usual modes, not the remembered ones.
void leave_terminal_usable(int number) {
    write_to_terminal("\x1B[?1002l\x1B[?1006l\x1B[?2004l\x1B[>4m\x1B[m\x1B[?25h\x1B[?1049l");
    termios settings{};
    if (::tcgetattr(STDIN_FILENO, &settings) == 0) {
        settings.c_iflag |= ICRNL | IXON;
        settings.c_oflag |= OPOST | ONLCR;
        settings.c_lflag |= ECHO | ICANON | ISIG | IEXTEN;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    }
    // With the default action back in place, the raised signal ends the process as the crash
    // itself would have, so the parent sees the real cause.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace

raw_mode::raw_mode() : crash_actions_before_(crash_signals) {
    ::tcgetattr(STDIN_FILENO, &settings_before_);
    termios settings = settings_before_;
    settings.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    settings.c_lflag &= ~(ECHO | ICANON | ISIG | IEXTEN);
    // A read waits until there is at least one byte, and no timer cuts it short.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &settings);

    for (const int number : crash_signals) {
        // A debugger's or sanitizer's handler has more to tell.
        struct sigaction present {};
        ::sigaction(number, nullptr, &present);
        if (present.sa_handler == SIG_DFL) std::signal(number, leave_terminal_usable);
    }
}

raw_mode::~raw_mode() {
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &settings_before_);
}

char raw_mode::erase_character() {
    termios settings{};
    ::tcgetattr(STDIN_FILENO, &settings);
    // Raw mode changes only VMIN and VTIME among the control characters, so the answer is the same
    // before and during it.
    return static_cast<char>(settings.c_cc[VERASE]);
}

}  // namespace kelvora::platform
