#pragma once

#include <sys/types.h>

#include <csignal>
#include <optional>

namespace kelvora::platform {

/// While it lives, the signals that would end this program are held, so that a child that has the
/// terminal is never left on it alone: a program ends only after its child has.
class child_watch {
public:
    child_watch();
    child_watch(const child_watch&) = delete;
    child_watch& operator=(const child_watch&) = delete;
    ~child_watch();

    /// The signal mask that a child is to start with: this program's before the watch.
    const sigset_t& mask_before() const { return mask_before_; }

    /// Sleeps until the child has ended. A signal that would end this program is passed on to the
    /// child meanwhile, and the first such signal is given; one that comes just after the child
    /// has ended is given as well. Ctrl-C and Ctrl-\ typed on the terminal are the child's alone.
    std::optional<int> wait_for(pid_t child) const;

private:
    sigset_t held_{};
    sigset_t mask_before_{};
};

}  // namespace kelvora::platform
