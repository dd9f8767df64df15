/*
 * Declares the file_system that works on the host's own files. It adds no data members: relative
 * names depend on the current directory of the whole process, which change_directory moves, so a
 * later call may resolve the same name differently.
 */
#pragma once

#include "platform/file_system.h"

namespace kelvora::platform {

/// The host's files, under the names that host_path explains.
class host_file_system final : public file_system {
public:
    std::unique_ptr<file> open(std::string_view name, open_mode mode) override;
    std::optional<file_status> status(std::string_view name) override;
    void remove(std::string_view name) override;
    void rename(std::string_view from, std::string_view to) override;
    std::vector<std::string> list(std::string_view pattern) override;
    std::string current_directory() override;
    void change_directory(std::string_view name) override;
    std::string installation() override;
    std::string kept_on_drive(std::string_view directory, std::string_view name) override;
};

}  // namespace kelvora::platform
