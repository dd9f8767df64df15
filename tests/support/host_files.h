#pragma once

// Real files and real commands, for tests that cannot stay in memory.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora::test {

/// A file of the checkout: `source_path("assets/klv.msg")`.
std::filesystem::path source_path(std::string_view name);
/// A file of the installation under test: `installed_path("klv")`.
std::filesystem::path installed_path(std::string_view name);

std::string read_file(const std::filesystem::path& path);

/// A new directory, removed with its contents by the destructor.
class temp_directory {
public:
    temp_directory();
    ~temp_directory();
    temp_directory(const temp_directory&) = delete;
    temp_directory& operator=(const temp_directory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// Also creates the directories that lead to the file.
    void write(std::string_view name, std::string_view contents) const;
    /// An executable /bin/sh script with this body.
    void write_script(std::string_view name, std::string_view body) const;
    std::string read(std::string_view name) const { return read_file(path_ / name); }
    /// The names in it, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

/// A named pipe that another process fills with `bytes`, once, for the first to open it for
/// reading.
class piped_file {
public:
    piped_file(std::filesystem::path path, std::string_view bytes);
    /// Ends the writer, whether the pipe was read or not.
    ~piped_file();
    piped_file(const piped_file&) = delete;
    piped_file& operator=(const piped_file&) = delete;

private:
    std::filesystem::path path_;
    int writer_ = -1;
};

/// A named pipe whose writer brings `start` and then `repeated` again and again, until nobody
/// reads it any more or `most` bytes have gone: as `yes` does, but counted.
class endless_pipe {
public:
    endless_pipe(std::filesystem::path path, std::string_view start, std::string_view repeated,
                 std::uint64_t most);
    ~endless_pipe();
    endless_pipe(const endless_pipe&) = delete;
    endless_pipe& operator=(const endless_pipe&) = delete;

    /// Once the reader has gone: how many bytes the pipe took from the writer, counting what its
    /// buffer holds.
    std::uint64_t taken();

private:
    std::filesystem::path path_;
    int writer_ = -1;
    int count_ = -1;
};

/// A Unix socket bound to `path` while it lives: a name that opens as no file at all.
class bound_socket {
public:
    explicit bound_socket(const std::filesystem::path& path);
    ~bound_socket();
    bound_socket(const bound_socket&) = delete;
    bound_socket& operator=(const bound_socket&) = delete;

private:
    int socket_ = -1;
};

struct command_result {
    /// 128 plus the signal's number for a command that a signal ended.
    int exit_code = 0;
    std::string out;
    std::string err;
};

/// Runs a command, sought along PATH, in `directory` with no terminal and `input` as its input.
command_result run_command(const std::vector<std::string>& command,
                           const std::filesystem::path& directory, std::string_view input = {});
/// Runs the commands as `run_command` does, all at the same time, with no input.
std::vector<command_result> run_at_once(const std::vector<std::vector<std::string>>& commands,
                                        const std::filesystem::path& directory);

}  // namespace kelvora::test
