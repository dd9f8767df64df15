/*
 * Finds a program or batch file, runs it as a child process and waits for it to end. A search
 * tries spellings directory by directory; only after it succeeds is the lender released and the
 * child spawned. While the child runs, a child_watch holds the signals that would end this program
 * and a kept_settings remembers the terminal. If such a signal came, this program ends by it once
 * both have been undone.
 */
#include "platform/host/host_runner.h"

#include <spawn.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "base/ascii.h"
#include "base/file_name.h"
#include "base/text.h"
#include "platform/host/child_watch.h"
#include "platform/host/host_path.h"
#include "platform/host/posix.h"
#include "platform/host/signals.h"

namespace kelvora::platform {
namespace {

constexpr const char* command_interpreter = "/bin/sh";

// "edit" is tried as edit.com, edit.exe and edit, and "EDIT.EXE" as written and then as EDIT. A
// name with any other extension is tried only as written.
std::vector<std::string> spellings_of(std::string_view program) {
    const std::string name(program);
    if (base::extension_of(name).empty()) return {name + ".com", name + ".exe", name};
    const std::size_t dot = name.rfind('.');
    const std::string extension = base::to_lower(name.substr(dot));
    if (extension == ".exe" || extension == ".com") return {name, name.substr(0, dot)};
    return {name};
}

/// Puts the terminal's settings back, however a child left them.
class kept_settings {
public:
    kept_settings() : is_terminal_(::tcgetattr(STDIN_FILENO, &settings_) == 0) {}
    kept_settings(const kept_settings&) = delete;
    kept_settings& operator=(const kept_settings&) = delete;
    ~kept_settings() {
        // Setting a terminal from a background process group would raise SIGTTOU, which by default
        // stops the process.
        const bool in_foreground = ::tcgetpgrp(STDIN_FILENO) == ::getpgrp();
        if (is_terminal_ && in_foreground) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &settings_);
    }

private:
    // Must stay declared before is_terminal_, whose initializer fills it; the other way round, the
    // {} would wipe what tcgetattr had read.
    termios settings_{};
    bool is_terminal_;
};

/// Returns the host's error if the process does not start.
int spawn(pid_t& child, const std::string& path, std::vector<std::string> words,
          const sigset_t& mask) {
    // Points into words, which is a copy because argv needs writable strings, and which must stay
    // unchanged until the spawn is done.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // An ignored signal stays ignored in a new program, so without this the child would inherit
    // what run_on_host does with SIGPIPE and SIGXFSZ.
    const sigset_t ignored_here = signal_set({SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ});
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setsigdefault(&attributes, &ignored_here);
    ::posix_spawnattr_setsigmask(&attributes, &mask);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // The error is the return value; errno is not to be relied on here.
    const int error =
        ::posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    return error;
}

/// Gives the signal that asked this program to end while the child ran. The terminal's settings
/// are back before any such signal can take effect.
std::optional<int> spawn_and_wait(const std::string& path,
                                  const std::vector<std::string>& command) {
    // Declared first and so destroyed last: the settings are put back while the signals are still
    // held, also when the spawn fails and throws.
    const child_watch watch;
    const kept_settings settings;
    pid_t child = 0;
    if (const int error = spawn(child, path, command, watch.mask_before())) {
        throw file_error(to_dos_error(error), command.front());
    }
    return watch.wait_for(child);
}

void run_and_wait(const std::string& path, std::vector<std::string> command,
                  const std::vector<std::string>& arguments) {
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (const auto ending = spawn_and_wait(path, command)) end_by_signal(*ending);
}

}  // namespace

void host_runner::run(std::string_view program, const std::vector<std::string>& arguments) {
    // Searched before the release, so that a program that is not found throws with the lender
    // untouched.
    const std::string path = find(program, spellings_of(program), {files_.installation()});
    lender_.release();
    run_and_wait(path, {std::string(program)}, arguments);
}

void host_runner::run_batch(std::string_view batch_file,
                            const std::vector<std::string>& arguments) {
    const std::string path = find(batch_file, {std::string(batch_file)}, search_path());
    lender_.release();
    run_and_wait(command_interpreter, {command_interpreter, path}, arguments);
}

std::vector<std::string> host_runner::search_path() {
    const std::string path = environment("PATH");
    const std::vector<std::string_view> entries = base::split(path, ":");
    // Copied into strings, since the views point into the local path.
    return {entries.begin(), entries.end()};
}

/// A host path that begins with '/' or "./", so that nothing can take it for an option.
std::string host_runner::find(std::string_view name, const std::vector<std::string>& spellings,
                              std::vector<std::string> further_directories) {
    if (!base::directory_of(name).empty()) further_directories.clear();
    further_directories.insert(further_directories.begin(), "");
    // The directory counts before the spelling: "edit" in the current directory wins over edit.com
    // in a later one.
    for (const std::string& directory : further_directories) {
        for (const std::string& spelling : spellings) {
            const std::string candidate = base::join_path(directory, spelling);
            const auto found = files_.status(candidate);
            if (!found || found->is_directory) continue;
            const std::string path = host_path(candidate);
            return path.starts_with('/') ? path : "./" + path;
        }
    }
    throw file_error(dos_error::file_not_found, name);
}

}  // namespace kelvora::platform
