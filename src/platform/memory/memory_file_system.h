#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/file_system.h"

namespace kelvora::platform {

/// Files in memory, with failures on demand. Names follow the host's rules. The current directory
/// starts as "/work", the installation is "/kelvora", and drive X is "/drives/X": not ready until
/// that directory exists. ".." stops at a drive's directory, and a name that begins with '\' is on
/// the drive that holds the current directory. It must outlive the files opened on it.
class memory_file_system final : public file_system {
public:
    enum class operation { open, read, write, truncate, sync, permissions, remove, rename, list };

    /// Creates or replaces a file, and the directories that lead to it.
    void put(std::string_view name, std::string_view contents);
    /// The contents of a file; nothing if there is none.
    std::optional<std::string> get(std::string_view name) const;
    /// A character device that holds `contents`, as /dev/null holds none.
    void put_device(std::string_view name, std::string_view contents = {});
    /// A named pipe that brings `contents` once, to whoever reads it first, in order.
    void put_pipe(std::string_view name, std::string_view contents);
    void make_directory(std::string_view name);
    void make_read_only(std::string_view name);

    /// Asked before every operation, with the absolute name; an error that it gives is thrown.
    /// A write that fails stores the first half of its bytes, as on a disk that fills up.
    std::function<std::optional<dos_error>(operation, const std::string&)> fault;

    std::unique_ptr<file> open(std::string_view name, open_mode mode) override;
    std::optional<file_status> status(std::string_view name) override;
    void remove(std::string_view name) override;
    void rename(std::string_view from, std::string_view to) override;
    std::vector<std::string> list(std::string_view pattern) override;
    std::string current_directory() override { return current_.empty() ? "/" : current_; }
    void change_directory(std::string_view name) override;
    std::string installation() override { return "/kelvora"; }
    std::string kept_on_drive(std::string_view directory, std::string_view name) override;

private:
    struct node {
        std::string bytes;
        bool writable = true;
        file_type type = file_type::plain;
    };
    class open_file;

    std::string absolute(std::string_view name) const;
    std::string spelling_of(const std::string& path) const;
    std::set<std::string> entries_of(const std::string& directory) const;
    std::string locate(std::string_view name) const;
    void check(operation what, const std::string& path, std::string_view name) const;

    std::map<std::string, std::shared_ptr<node>> files_;
    std::string current_ = "/work";
    std::set<std::string> directories_{"", current_, "/kelvora"};
};

}  // namespace kelvora::platform
