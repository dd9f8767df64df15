#pragma once

#include <sstream>

#include "platform/machine.h"
#include "platform/memory/memory_file_system.h"
#include "platform/memory/scripted_device.h"

namespace kelvora::platform {

/// Starts nothing, and notes what it was asked to start.
class recording_runner final : public program_runner {
public:
    struct call {
        std::string program;
        std::vector<std::string> arguments;
        bool batch = false;

        bool operator==(const call&) const = default;
    };

    std::vector<call> calls;
    /// Plays the child. It may throw a file_error for one that does not start.
    std::function<void(const call&)> child;
    std::vector<std::string> path;

    void run(std::string_view name, const std::vector<std::string>& args) override;
    void run_batch(std::string_view batch_file, const std::vector<std::string>& args) override;
    std::vector<std::string> search_path() override { return path; }

private:
    void start(const call& started);
};

/// A whole PC in memory, for tests, fuzzers and benchmarks.
struct memory_machine {
    memory_file_system files;
    scripted_device user;
    recording_runner programs;
    platform::console console{user};
    platform::printer printer{files, platform::printer::default_name};
    std::ostringstream out;
    std::ostringstream err;
    machine pc{console, files, programs, printer, out, err};

    /// Runs a program as its `main` would, and returns the exit code.
    int run(std::string_view name, const program& entry, const arguments& args = {}) {
        return run_program(name, entry, pc, args);
    }

    std::string printed() const { return files.get(platform::printer::default_name).value_or(""); }
};

}  // namespace kelvora::platform
