/*
 * Lets the program receive signals at moments it chooses, not in handlers. While a signal_queue
 * lives, its signals are blocked and wait until take reads them from a descriptor.
 * pause_unless_ended instead picks up an ending signal directly during a short sleep, and
 * end_by_signal turns a signal into an exception, so that destructors run on the way out.
 */
#include "platform/host/signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "base/ascii.h"
#include "base/errors.h"

namespace kelvora::platform {

sigset_t signal_set(std::initializer_list<int> signals) {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int number : signals) ::sigaddset(&set, number);
    return set;
}

kept_signal_actions::kept_signal_actions(std::initializer_list<int> signals) {
    for (const int number : signals) {
        struct sigaction action {};
        ::sigaction(number, nullptr, &action);
        actions_.emplace_back(number, action);
    }
}

kept_signal_actions::~kept_signal_actions() {
    for (const auto& [number, action] : actions_) ::sigaction(number, &action, nullptr);
}

signal_queue::signal_queue() {
    sigset_t queued = signal_set(ending_signals);
    for (const int number : {SIGWINCH, SIGTSTP, SIGCONT}) ::sigaddset(&queued, number);
    fd_ = descriptor(::signalfd(-1, &queued, SFD_NONBLOCK | SFD_CLOEXEC));
    // Throws before the mask is changed, because the destructor that restores it does not run for
    // a half-built object.
    if (!fd_) throw file_error(to_dos_error(errno), "the terminal");
    ::sigprocmask(SIG_BLOCK, &queued, &mask_before_);
}

signal_queue::~signal_queue() {
    ::sigprocmask(SIG_SETMASK, &mask_before_, nullptr);
}

std::optional<int> signal_queue::take() {
    signalfd_siginfo about{};
    // The descriptor does not block, so with no signal waiting the read fails at once and the
    // result is empty.
    if (::read(fd_.get(), &about, sizeof about) != sizeof about) return std::nullopt;
    return static_cast<int>(about.ssi_signo);
}

void end_by_signal(int number) {
    constexpr int signal_exit_base = 128;
    // Follows the shell's convention: SIGINT is 2 and gives exit code 130.
    throw base::program_exit{signal_exit_base + number, base::to_lower(::strsignal(number))};
}

void pause_unless_ended() {
    constexpr auto pause = std::chrono::milliseconds(10);
    constexpr timespec length{0, std::chrono::nanoseconds(pause).count()};
    const sigset_t ending = signal_set(ending_signals);
    siginfo_t about{};
    // Takes the signal off the pending ones, so signal_queue will not report it again. It relies
    // on these signals being blocked, as they are while a queue lives. A timeout gives -1 and the
    // function just returns.
    if (const int number = ::sigtimedwait(&ending, &about, &length); number > 0) {
        end_by_signal(number);
    }
}

}  // namespace kelvora::platform
