#pragma once

// What the fixtures that start real processes share.

#include <filesystem>
#include <string>
#include <vector>

namespace kelvora::test {

/// In a forked child: becomes the command, sought along PATH. The environment is the test's own
/// without what changes the programs' behaviour, and with the "NAME=value" `settings` on top.
[[noreturn]] void become(const std::vector<std::string>& command,
                         const std::filesystem::path& directory,
                         const std::vector<std::string>& settings = {});

/// An exit code as a shell reports it, from the status that waitpid gave.
int exit_code_of(int status);

}  // namespace kelvora::test
