#include "platform/file_system.h"

#include <algorithm>
#include <limits>

#include "base/file_name.h"

namespace kelvora::platform {
namespace {

/// The most read at once where a count may be far larger than what is there.
constexpr std::size_t read_chunk = std::size_t{64} * 1024;

std::string_view describe(dos_error code) {
    switch (code) {
    case dos_error::file_not_found: return "there is no such file";
    case dos_error::path_not_found: return "there is no such directory";
    case dos_error::too_many_open_files: return "too many files are open";
    case dos_error::access_denied: return "access is denied";
    case dos_error::bad_handle: return "the file is not open for that";
    case dos_error::out_of_memory: return "there is not enough memory";
    case dos_error::invalid_format: return "this is not a program";
    case dos_error::not_same_device: return "it cannot move to another disk";
    case dos_error::write_protect: return "the disk is write-protected";
    case dos_error::not_ready: return "the drive is not ready";
    case dos_error::seek_error: return "the position is out of reach";
    case dos_error::write_fault: return "writing failed";
    case dos_error::read_fault: return "reading failed";
    case dos_error::disk_full: return "the disk is full";
    case dos_error::file_exists: return "the file exists already";
    case dos_error::general_failure: break;
    }
    return "the device failed";
}

std::unique_ptr<file> create_beside(file_system& files, const std::string& name) {
    for (int attempt = 0;; ++attempt) {
        try {
            return files.open(name + ".new" + std::to_string(attempt), open_mode::create_new);
        } catch (const file_error& error) {
            if (error.code() != dos_error::file_exists) throw;
        }
    }
}

/// Removes a file that is being written, unless it got finished.
class unfinished_file {
public:
    unfinished_file(file_system& files, std::string name) : files_(files), name_(std::move(name)) {}
    unfinished_file(const unfinished_file&) = delete;
    unfinished_file& operator=(const unfinished_file&) = delete;

    ~unfinished_file() {
        try {
            if (!finished_) files_.remove(name_);
        } catch (const file_error&) {
            // The failure that brought us here is the one to report.
        }
    }

    void finish() { finished_ = true; }

private:
    file_system& files_;
    std::string name_;
    bool finished_ = false;
};

/// What a pipe has brought, taken from it only as far as a reader asks and kept, so that it can be
/// read again at any offset: readers of files read some parts twice or out of order. So a reader
/// that stops at a limit or at a damaged byte takes from the pipe about what it would read of the
/// same bytes on a disk, and a pipe that never ends costs no more than that.
class held_pipe final : public file {
public:
    explicit held_pipe(std::unique_ptr<file> pipe) : pipe_(std::move(pipe)) {}

    const std::string& name() const override { return pipe_->name(); }
    file_type type() const override { return file_type::pipe; }

    /// The whole of it: the pipe is read to its end.
    std::uint64_t size() override {
        take_until(std::numeric_limits<std::uint64_t>::max());
        return bytes_.size();
    }

    std::uint64_t size_up_to(std::uint64_t bound) override {
        take_until(bound);
        return std::min<std::uint64_t>(bytes_.size(), bound);
    }

    std::size_t read_at(std::uint64_t offset, std::span<char> buffer) override {
        const std::uint64_t room = std::numeric_limits<std::uint64_t>::max() - offset;
        take_until(offset + std::min<std::uint64_t>(buffer.size(), room));
        return offset < bytes_.size() ? bytes_.copy(buffer.data(), buffer.size(), offset) : 0;
    }

    // What was read from a pipe is gone from it: nothing can be put back in its place.
    void write_at(std::uint64_t /*offset*/, std::string_view /*bytes*/) override { refuse(); }
    void truncate(std::uint64_t /*new_size*/) override { refuse(); }
    void sync() override {}
    void copy_permissions_from(std::string_view /*other*/) override { refuse(); }
    void lock() override {}
    void unlock() override {}

private:
    [[noreturn]] void refuse() const { throw file_error(dos_error::bad_handle, name()); }

    /// Takes what the pipe brings until `end` bytes are held or it has ended, and no more: a pipe
    /// gives only what its writer has written, and a reader waits for nothing it did not ask for.
    void take_until(std::uint64_t end) {
        while (!ended_ && bytes_.size() < end) {
            const std::size_t held = bytes_.size();
            const std::size_t wanted = std::min<std::uint64_t>(read_chunk, end - held);
            bytes_.resize(held + wanted);
            const std::size_t got = pipe_->read_at(held, std::span(bytes_).subspan(held));
            bytes_.resize(held + got);
            ended_ = got < wanted;  // A pipe fills all that is asked of it until it ends.
        }
    }

    std::unique_ptr<file> pipe_;
    std::string bytes_;
    bool ended_ = false;
};

void write_new(file_system& files, std::string_view name, std::string_view contents) {
    const auto target = files.open(name, open_mode::create);
    unfinished_file guard(files, target->name());
    target->write_at(0, contents);
    guard.finish();
}

void write_over(file_system& files, const std::string& name, std::string_view contents) {
    const auto successor = create_beside(files, name);
    unfinished_file guard(files, successor->name());
    successor->copy_permissions_from(name);
    successor->write_at(0, contents);
    successor->sync();
    files.rename(successor->name(), name);
    guard.finish();
}

}  // namespace

file_error::file_error(dos_error code, std::string_view name)
    : fatal_error(std::string(name).append(": ").append(describe(code))),
      code_(code),
      name_(name) {}

std::unique_ptr<file> try_open(file_system& files, std::string_view name, open_mode mode) {
    try {
        return files.open(name, mode);
    } catch (const file_error&) {
        return nullptr;
    }
}

bool is_readable(file_system& files, std::string_view name) {
    const auto found = files.status(name);
    return found && (found->is_pipe || try_open(files, name, open_mode::read));
}

device_error::device_error(std::string_view name)
    : fatal_error(std::string(name).append(": ").append(device_refused)) {}

std::unique_ptr<file> open_to_read_through(file_system& files, std::string_view name) {
    std::unique_ptr<file> opened = files.open(name, open_mode::read);
    switch (opened->type()) {
    case file_type::plain: return opened;
    case file_type::pipe: return std::make_unique<held_pipe>(std::move(opened));
    case file_type::device_node: break;
    }
    throw device_error(name);
}

std::optional<std::string> find_system_file(file_system& files, std::string_view name) {
    if (is_readable(files, name)) return std::string(name);
    std::string installed = base::join_path(files.installation(), name);
    if (is_readable(files, installed)) return installed;
    return std::nullopt;
}

std::string read_bytes(file& source, std::uint64_t offset, std::size_t count) {
    // The count may come from a damaged header, so memory is taken only as the bytes arrive.
    std::string bytes;
    while (bytes.size() < count) {
        const std::size_t held = bytes.size();
        const std::size_t wanted = std::min(read_chunk, count - held);
        bytes.resize(held + wanted);
        const std::size_t got = source.read_at(offset + held, std::span(bytes).subspan(held));
        bytes.resize(held + got);
        if (got < wanted) break;
    }
    return bytes;
}

std::string read_all(file& source) {
    std::string bytes(source.size(), '\0');
    bytes.resize(source.read_at(0, bytes));
    if (bytes.empty()) bytes = read_bytes(source, 0, std::string::npos);  // A pipe has no size.
    return bytes;
}

void replace_file(file_system& files, std::string_view name, std::string_view contents) {
    const auto old = files.status(name);
    try {
        if (!old) {
            write_new(files, name, contents);
        } else if (old->is_directory || !old->is_writable) {
            throw file_error(dos_error::access_denied, name);
        } else if (old->is_device) {
            files.open(name, open_mode::extend)->write_at(0, contents);
        } else {
            write_over(files, old->real_name, contents);
        }
    } catch (const file_error& error) {
        throw file_error(error.code(), name);
    }
}

}  // namespace kelvora::platform
