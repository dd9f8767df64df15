#include "platform/host/child_watch.h"

#include <sys/wait.h>

#include <cerrno>
#include <ctime>

#include "platform/host/signals.h"

namespace kelvora::platform {
namespace {

/// The terminal sends these to its whole foreground group, so the child has had them already.
bool was_typed(const siginfo_t& about) {
    return about.si_code == SI_KERNEL && (about.si_signo == SIGINT || about.si_signo == SIGQUIT);
}

/// Whether the signal asks this program to end.
bool asks_to_end(int number, const siginfo_t& about) {
    return number > 0 && number != SIGCHLD && !was_typed(about);
}

/// A signal that this program ignores, as under nohup, stays ignored: held, it would be kept.
bool is_ignored(int number) {
    struct sigaction action {};
    ::sigaction(number, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

bool has_ended(pid_t child) {
    const pid_t reaped = ::waitpid(child, nullptr, WNOHANG);
    return reaped == child || (reaped < 0 && errno != EINTR);
}

}  // namespace

child_watch::child_watch() {
    ::sigemptyset(&held_);
    for (const int number : ending_signals) {
        if (!is_ignored(number)) ::sigaddset(&held_, number);
    }
    // Held, the end of the child waits to be read like the signals.
    ::sigaddset(&held_, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &held_, &mask_before_);
}

child_watch::~child_watch() {
    ::sigprocmask(SIG_SETMASK, &mask_before_, nullptr);
}

std::optional<int> child_watch::wait_for(pid_t child) const {
    std::optional<int> ending;
    while (!has_ended(child)) {
        siginfo_t about{};
        const int number = ::sigwaitinfo(&held_, &about);
        if (!asks_to_end(number, about)) continue;
        ::kill(child, number);
        ending = ending.value_or(number);
    }
    // Let go later, such a signal would end the program before it had put the terminal back.
    constexpr timespec no_time{};
    for (siginfo_t about{};;) {
        const int number = ::sigtimedwait(&held_, &about, &no_time);
        if (number < 0) break;
        if (asks_to_end(number, about)) ending = ending.value_or(number);
    }
    return ending;
}

}  // namespace kelvora::platform
