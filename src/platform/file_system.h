#pragma once

// Files by name. Both '\' and '/' separate, a name that does not exist as written is matched
// without regard to case, and "X:" is a drive. Every failure is a file_error.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"

namespace kelvora::platform {

/// DOS error codes. Those from `write_protect` to `general_failure` are the critical errors, in
/// the order of their own numbering from 0.
enum class dos_error {
    file_not_found = 2,
    path_not_found = 3,
    too_many_open_files = 4,
    access_denied = 5,
    bad_handle = 6,
    out_of_memory = 8,
    invalid_format = 11,
    not_same_device = 17,
    write_protect = 19,
    not_ready = 21,
    seek_error = 25,
    write_fault = 29,
    read_fault = 30,
    general_failure = 31,
    disk_full = 39,
    file_exists = 80,
};

/// Left to itself, a fatal error whose text names the file: "facts.txt: the disk is full".
class file_error : public base::fatal_error {
public:
    file_error(dos_error code, std::string_view name);

    dos_error code() const { return code_; }
    const std::string& name() const { return name_; }

private:
    dos_error code_;
    std::string name_;
};

/// What a name led to when it was opened.
enum class file_type {
    plain,        ///< on a disk: any byte can be read again, and written in place
    pipe,         ///< read once, in order; it has no size
    device_node,  ///< a character or block device, such as a terminal, a disk or /dev/zero
};

/// An open file, closed by its destructor. Nothing is buffered and there is no file position.
class file {
public:
    virtual ~file() = default;

    /// The name under which it was opened.
    virtual const std::string& name() const = 0;
    virtual file_type type() const = 0;
    /// 0 for a pipe or a device, but for a pipe that is read through (`open_to_read_through`),
    /// which is read to its end for this.
    virtual std::uint64_t size() = 0;
    /// `size`, or `bound` if the file is longer: for checks against a length, before which a pipe
    /// that is read through is read no further than `bound`.
    virtual std::uint64_t size_up_to(std::uint64_t bound) { return std::min(size(), bound); }

    /// Fills `buffer`, or as much of it as the file holds, and returns the count.
    virtual std::size_t read_at(std::uint64_t offset, std::span<char> buffer) = 0;
    /// Writes all of `bytes` or throws, perhaps after writing some.
    virtual void write_at(std::uint64_t offset, std::string_view bytes) = 0;
    virtual void truncate(std::uint64_t new_size) = 0;
    /// Returns once what was written would survive a power cut.
    virtual void sync() = 0;
    /// Takes over the permissions of another file and, where that is allowed, its owner.
    virtual void copy_permissions_from(std::string_view other) = 0;

    /// Waits until no other program holds the file's write lock, then holds it until `unlock` or
    /// until this file is closed. Each open file has a lock of its own, so a program that locks a
    /// second handle on a file that it holds locked waits for ever. The lock is advisory: it keeps
    /// out only those who lock the file too. A device, or a file that the host cannot lock, is
    /// used unlocked. A signal that ends the program ends the wait as well.
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

/// Holds a file's lock while it lives. The file must outlive it.
class file_lock {
public:
    explicit file_lock(file& locked) : locked_(locked) { locked_.lock(); }
    ~file_lock() { locked_.unlock(); }
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;

private:
    file& locked_;
};

enum class open_mode {
    read,        ///< must exist; reading only
    update,      ///< must exist
    extend,      ///< created if missing, contents kept
    create,      ///< created if missing, emptied otherwise
    create_new,  ///< must not exist, else dos_error::file_exists
    scratch,     ///< a private file in the named one's directory, which no end leaves behind
};

struct file_status {
    bool is_directory = false;
    /// Neither a directory nor a plain file: written in place, never replaced.
    bool is_device = false;
    /// Of those, a named pipe.
    bool is_pipe = false;
    bool is_writable = false;
    /// The one name that every name of this file leads to: absolute, with all links followed.
    std::string real_name;
};

class file_system {
public:
    virtual ~file_system() = default;

    /// A directory does not open (dos_error::access_denied).
    virtual std::unique_ptr<file> open(std::string_view name, open_mode mode) = 0;
    /// Nothing when the name leads nowhere, for whatever reason.
    virtual std::optional<file_status> status(std::string_view name) = 0;
    virtual void remove(std::string_view name) = 0;
    /// Replaces `to`, if it exists, in one step.
    virtual void rename(std::string_view from, std::string_view to) = 0;
    /// The files and directories that match the wildcards in the last component, sorted.
    virtual std::vector<std::string> list(std::string_view pattern) = 0;

    /// An absolute name that change_directory accepts. A drive is a directory like any other, so
    /// these two also serve to get and set the current drive.
    virtual std::string current_directory() = 0;
    virtual void change_directory(std::string_view name) = 0;
    /// The folder of the running program, where the system's own files are.
    virtual std::string installation() = 0;

    /// A name that leads where `name` does from `directory` (the current directory when empty),
    /// except that the ".." of a `name` that has neither drive nor separator in front stops at the
    /// folder of the drive that holds that directory, as a name on that drive would. For the names
    /// that a rule base gives, which must not leave their drive; the names that a user gives, the
    /// directory among them, are used as they are.
    virtual std::string kept_on_drive(std::string_view directory, std::string_view name) = 0;
};

/// Whether `action` ends without a file_error, for the callers that can go on after one.
bool succeeds(std::invocable auto action) {
    try {
        action();
        return true;
    } catch (const file_error&) {
        return false;
    }
}

/// Null instead of a file_error.
std::unique_ptr<file> try_open(file_system& files, std::string_view name, open_mode mode);

/// Whether the name opens for reading. A named pipe is taken to: it is not opened to find out,
/// since that open would wait for a writer, or take from one what it was bringing. Anything else
/// is opened, so that what opens as no file at all, such as a socket, is not readable.
bool is_readable(file_system& files, std::string_view name);

inline constexpr std::string_view device_refused = "this is a device, not a file";

/// A file to be read through that is a device. Its text names it, as a file_error's does:
/// "zero.wks: this is a device, not a file".
class device_error : public base::fatal_error {
public:
    explicit device_error(std::string_view name);
};

/// Opens a file that is to be read through to its end, as `open` does for reading.
/// - A device_error for a character or block device, which need never end (/dev/zero, say). The
///   file that was opened is the one looked at, so a name that is changed meanwhile cannot slip
///   a device past.
/// - A pipe is read as a plain file is, at any offset and as often as need be: what it brings is
///   kept. It is read only as far as a read or `size_up_to` asks, and to its end only for `size`.
///   It cannot be written.
std::unique_ptr<file> open_to_read_through(file_system& files, std::string_view name);

/// One of the system's own files: `name` if the current directory has it, else the name it has in
/// the installation; nothing if neither has it.
std::optional<std::string> find_system_file(file_system& files, std::string_view name);

/// At most `count` bytes from `offset`; fewer at the end of the file.
std::string read_bytes(file& source, std::uint64_t offset, std::size_t count);
std::string read_all(file& source);

/// Gives the file these contents, or throws and leaves it as it was. Permissions are kept, and a
/// symbolic link stays one.
void replace_file(file_system& files, std::string_view name, std::string_view contents);

}  // namespace kelvora::platform
