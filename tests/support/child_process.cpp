#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace kelvora::test {

void become(const std::vector<std::string>& command, const std::filesystem::path& directory,
            const std::vector<std::string>& settings) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const int number : {SIGHUP, SIGINT, SIGQUIT}) std::signal(number, SIG_DFL);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "NO_COLOR", "KLV_PRINTER", "KLV_DRIVE_A",
                             "KLV_DRIVE_B", "KLV_DRIVE_C", "LINES", "COLUMNS"}) {
        ::unsetenv(name);
    }
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    // Or else the library behind SDL starts a message bus for each display, and leaks memory.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // The sanitizers' own exit code, 1, would pass for a program's.
    ::setenv("ASAN_OPTIONS", "exitcode=99", 0);
    ::setenv("UBSAN_OPTIONS", "exitcode=99", 0);
    for (const std::string& setting : settings) ::putenv(const_cast<char*>(setting.c_str()));

    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (::chdir(directory.c_str()) == 0) ::execvp(argv.front(), argv.data());
    ::_exit(127);
}

int exit_code_of(int status) {
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace kelvora::test
