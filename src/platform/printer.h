#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace kelvora::platform {

/// The printer: a file or device to which bytes are appended as they are. Each call's bytes go
/// whole to the end of the file under its lock, whoever else prints to it at the same time.
class printer {
public:
    static constexpr std::string_view default_name = "klv.prn";

    printer(file_system& files, std::string_view name) : files_(files), name_(name) {}

    /// False when the printer is not ready; a later call tries afresh.
    [[nodiscard]] bool print(std::string_view bytes);

private:
    file_system& files_;
    std::string name_;
    std::unique_ptr<file> port_;
};

}  // namespace kelvora::platform
