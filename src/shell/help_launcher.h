#pragma once

#include <string_view>

#include "platform/program_runner.h"
#include "shell/status_bar.h"

namespace kelvora::shell {

/// Starts the help viewer, and asks for the disk that holds it if it is nowhere to be found.
class help_launcher {
public:
    help_launcher(platform::file_system& files, platform::program_runner& programs,
                  winlib::window_stack& windows, winlib::keyboard& keys, status_bar& status)
        : files_(files), programs_(programs), windows_(windows), keys_(keys), status_(status) {}

    /// An empty topic opens the index.
    void show(std::string_view topic);

private:
    bool await_disk();
    void run_viewer(std::string_view program, std::string_view tail);

    platform::file_system& files_;
    platform::program_runner& programs_;
    winlib::window_stack& windows_;
    winlib::keyboard& keys_;
    status_bar& status_;
};

}  // namespace kelvora::shell
