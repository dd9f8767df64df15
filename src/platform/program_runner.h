#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvora::platform {

/// Starts child programs and waits for them. The child has the terminal meanwhile. No shell ever
/// parses a name or an argument, and a child's exit code is not looked at. A child that cannot be
/// started is a file_error.
class program_runner {
public:
    virtual ~program_runner() = default;

    /// "name.exe" and "name.com" are tried as written, then without the extension; a name without
    /// one is tried with ".com", with ".exe", then as it is. A bare name is sought in the current
    /// directory, then in the installation, and never along PATH.
    virtual void run(std::string_view program, const std::vector<std::string>& arguments) = 0;

    /// Has the command interpreter run a batch file, sought in the current directory and then
    /// along PATH.
    virtual void run_batch(std::string_view batch_file,
                           const std::vector<std::string>& arguments) = 0;

    /// The directories of PATH, without empty entries.
    virtual std::vector<std::string> search_path() = 0;
};

/// The arguments of a command tail: its words between blanks.
std::vector<std::string> split_command_tail(std::string_view tail);

}  // namespace kelvora::platform
