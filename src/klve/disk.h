#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_system.h"

namespace kelvora::klve {

/// The editor's way to its files. It turns their errors into words, and lets the user try again
/// after one that can be put right meanwhile, such as a drive that is not ready.
class disk {
public:
    /// Gets what is wrong ("Not ready on A:") and answers whether to try again.
    using retry_question = std::function<bool(std::string_view)>;

    disk(platform::file_system& files, retry_question ask_retry)
        : files_(files), ask_retry_(std::move(ask_retry)) {}

    /// Calls `operation(file_system&)`, which works on the file `name`, until it succeeds or the
    /// user gives up. Its file_error becomes a command_error.
    template <typename Operation>
    auto attempt(std::string_view name, const Operation& operation) {
        while (true) {
            try {
                return operation(files_);
            } catch (const platform::file_error& error) {
                critherr(error.code(), name);
            }
        }
    }

    /// A plain file for reading; null when there is none of that name.
    std::unique_ptr<platform::file> dosopen(std::string_view name);

    /// Whether both names lead to one existing file.
    bool same_file(std::string_view a, std::string_view b);

private:
    /// Returns only if the operation is to be tried again.
    void critherr(platform::dos_error error, std::string_view name);

    platform::file_system& files_;
    retry_question ask_retry_;
};

}  // namespace kelvora::klve
