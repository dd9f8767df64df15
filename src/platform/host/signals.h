#pragma once

#include <csignal>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/host/posix.h"

namespace kelvora::platform {

/// The signals that end a program, each only once the terminal is as it was.
inline constexpr std::initializer_list<int> ending_signals{SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                                           SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};

sigset_t signal_set(std::initializer_list<int> signals);

/// Puts back, when it goes, the actions that these signals had when it came.
class kept_signal_actions {
public:
    kept_signal_actions(std::initializer_list<int> signals);
    kept_signal_actions(const kept_signal_actions&) = delete;
    kept_signal_actions& operator=(const kept_signal_actions&) = delete;
    ~kept_signal_actions();

private:
    std::vector<std::pair<int, struct sigaction>> actions_;
};

/// While it lives, the signals that concern a terminal program are read like input instead of
/// interrupting. So they never cut a write short, and an end that they ask for unwinds.
class signal_queue {
public:
    signal_queue();
    signal_queue(const signal_queue&) = delete;
    signal_queue& operator=(const signal_queue&) = delete;
    ~signal_queue();

    /// Readable while a signal waits.
    int fd() const { return fd_.get(); }
    std::optional<int> take();

private:
    sigset_t mask_before_{};
    descriptor fd_;
};

/// Ends the program as this signal asks, with the exit code that a shell would report for it.
[[noreturn]] void end_by_signal(int number);

/// Sleeps for a moment, as a program does between tries at something that another holds, and
/// ends the program if one of the ending signals comes meanwhile. So a program that waits for
/// another can still be stopped, though the signal queue holds those signals back.
void pause_unless_ended();

}  // namespace kelvora::platform
