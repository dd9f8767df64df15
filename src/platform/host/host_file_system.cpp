/*
 * Reaches the host's files through POSIX calls and reports most failures as a file_error with a
 * DOS error code. Names go through host_path first, and the system call is then made on the path
 * it gives. An opened file becomes a host_file, which settles its type once, when it is built;
 * that type decides whether reads and writes go to an offset or simply on along a stream. Errors
 * are taken from errno, so last_error must follow the failed call directly.
 */
#include "platform/host/host_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "base/file_name.h"
#include "platform/host/host_path.h"
#include "platform/host/posix.h"
#include "platform/host/signals.h"

namespace kelvora::platform {
namespace {

/// The error of the call on `path` that has just failed.
file_error last_error(const std::string& path, std::string_view name) {
    // Read before access() below, which may set errno itself. For "a/b.txt", a missing "a/" turns
    // file_not_found into path_not_found.
    const dos_error code = to_dos_error(errno);
    const bool no_directory =
        code == dos_error::file_not_found && ::access(host_parent(path).c_str(), F_OK) != 0;
    return {no_directory ? dos_error::path_not_found : code, name};
}

file_type type_of(const struct stat& about) {
    if (S_ISREG(about.st_mode)) return file_type::plain;
    if (S_ISCHR(about.st_mode) || S_ISBLK(about.st_mode)) return file_type::device_node;
    return file_type::pipe;  // Or a socket, which is read as one.
}

class host_file final : public file {
public:
    host_file(descriptor opened, std::string_view name) : fd_(std::move(opened)), name_(name) {
        const struct stat about = describe();
        // The host lets a directory be opened for reading, so it is refused here.
        if (S_ISDIR(about.st_mode)) throw file_error(dos_error::access_denied, name_);
        type_ = type_of(about);
    }

    const std::string& name() const override { return name_; }
    file_type type() const override { return type_; }
    std::uint64_t size() override { return is_plain() ? describe().st_size : 0; }

    // Goes on after short reads until the buffer is full, so a smaller count means that the end
    // was reached. When 4 of 10 bytes come from offset 100, the next pread asks for 6 at 104.
    // Anything but a plain file ignores the offset.
    std::size_t read_at(std::uint64_t offset, std::span<char> buffer) override {
        std::size_t filled = 0;
        while (filled < buffer.size()) {
            const std::span<char> rest = buffer.subspan(filled);
            const auto at = static_cast<off_t>(offset + filled);
            const ssize_t got = is_plain() ? ::pread(fd_.get(), rest.data(), rest.size(), at)
                                           : ::read(fd_.get(), rest.data(), rest.size());
            // Tested before checked(), which also makes 0 of an interrupted call; that one must be
            // tried again, not taken for the end.
            if (got == 0) break;
            filled += checked(got, dos_error::read_fault);
        }
        return filled;
    }

    // Returns only once all bytes are written; an interrupted call adds 0, and the same rest is
    // sent again.
    void write_at(std::uint64_t offset, std::string_view bytes) override {
        for (std::size_t done = 0; done < bytes.size();) {
            const std::string_view rest = bytes.substr(done);
            const auto at = static_cast<off_t>(offset + done);
            const ssize_t put = is_plain() ? ::pwrite(fd_.get(), rest.data(), rest.size(), at)
                                           : ::write(fd_.get(), rest.data(), rest.size());
            done += checked(put, dos_error::write_fault);
        }
    }

    void truncate(std::uint64_t new_size) override {
        if (!is_plain()) return;
        checked(::ftruncate(fd_.get(), static_cast<off_t>(new_size)), dos_error::write_fault);
    }

    void sync() override {
        if (is_plain()) checked(::fsync(fd_.get()), dos_error::write_fault);
    }

    void copy_permissions_from(std::string_view other) override {
        const std::string path = host_path(other);
        struct stat model {};
        if (::stat(path.c_str(), &model) != 0) throw last_error(path, other);
        // Only root may give a file away; anyone else can at least try to keep its group.
        if (::fchown(fd_.get(), model.st_uid, model.st_gid) != 0) {
            std::ignore = ::fchown(fd_.get(), static_cast<uid_t>(-1), model.st_gid);
        }
        // File systems without permissions refuse the call, and have nothing to keep.
        if (describe().st_mode == model.st_mode) return;
        // Comes after the change of owner, since fchown can clear the set-user-ID and set-group-ID
        // bits.
        checked(::fchmod(fd_.get(), model.st_mode & ALLPERMS), dos_error::access_denied);
    }

    void lock() override {
        if (!is_plain()) return;
        // A lock of the open file rather than of the process, so that closing some other handle
        // on the same file does not let it go.
        struct flock whole = whole_file(F_WRLCK);
        // Tried again and again rather than waited for, so that the program can still be ended
        // however long another holds the lock.
        while (::fcntl(fd_.get(), F_OFD_SETLK, &whole) != 0) {
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                return;  // No locks here: the file is written as it always was.
            }
            pause_unless_ended();
        }
    }

    void unlock() override {
        if (!is_plain()) return;
        struct flock whole = whole_file(F_UNLCK);
        std::ignore = ::fcntl(fd_.get(), F_OFD_SETLK, &whole);
    }

private:
    static struct flock whole_file(short type) {
        // Zeroed, since F_OFD_SETLK demands an l_pid of 0.
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;  // From the start, with a length of 0 for "to any end".
        return range;
    }

    struct stat describe() const {
        struct stat about {};
        checked(::fstat(fd_.get(), &about), dos_error::read_fault);
        return about;
    }

    /// The count that a system call returned; 0 when a signal got in its way.
    std::size_t checked(ssize_t result, dos_error otherwise) const {
        if (result >= 0) return result;
        if (errno == EINTR) return 0;
        throw file_error(to_dos_error(errno, otherwise), name_);
    }

    bool is_plain() const { return type_ == file_type::plain; }

    descriptor fd_;
    std::string name_;
    file_type type_ = file_type::plain;
};

/// A file that loses its name at once, so that even a killed program leaves nothing behind.
descriptor open_nameless(const std::string& directory) {
    // mkostemp writes the chosen name over the X's, so path then holds what unlink has to remove.
    // The contents last until the descriptor is closed.
    std::string path = base::join_path(directory, ".klv-XXXXXX");
    descriptor opened(::mkostemp(path.data(), O_CLOEXEC));
    if (opened) ::unlink(path.c_str());
    return opened;
}

descriptor open_path(const std::string& path, open_mode mode) {
    const auto with = [&](int flags) {
        // O_CLOEXEC keeps the file from the programs that host_runner starts, and O_NOCTTY keeps
        // an opened terminal from becoming the controlling one.
        return descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, DEFFILEMODE));
    };
    switch (mode) {
    case open_mode::read: return with(O_RDONLY);
    case open_mode::update: return with(O_RDWR);
    case open_mode::create: return with(O_RDWR | O_CREAT | O_TRUNC);
    case open_mode::create_new: return with(O_RDWR | O_CREAT | O_EXCL);
    // Keeps what the file holds. O_APPEND is left out, as with it Linux's pwrite would add at the
    // end whatever offset write_at gives.
    case open_mode::extend:
        if (descriptor opened = with(O_RDWR | O_CREAT)) return opened;
        return with(O_WRONLY | O_CREAT);  // Printers often allow no more.
    case open_mode::scratch: break;
    }
    // Only the directory of the path counts for a scratch file; if none can be made there, the
    // host's temporary directory is tried.
    if (descriptor opened = open_nameless(host_parent(path))) return opened;
    return open_nameless(P_tmpdir);
}

}  // namespace

std::unique_ptr<file> host_file_system::open(std::string_view name, open_mode mode) {
    const std::string path = host_path(name);
    descriptor opened = open_path(path, mode);
    if (!opened) throw last_error(path, name);
    return std::make_unique<host_file>(std::move(opened), name);
}

// Gives nothing for a name that host_path rejects, such as an empty one or one on a drive that is
// not set up, just as when stat fails. A link is judged by what it leads to.
std::optional<file_status> host_file_system::status(std::string_view name) try {
    const std::string path = host_path(name);
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0) return std::nullopt;
    return file_status{.is_directory = S_ISDIR(about.st_mode),
                       .is_device = !S_ISDIR(about.st_mode) && !S_ISREG(about.st_mode),
                       .is_pipe = S_ISFIFO(about.st_mode),
                       .is_writable = ::access(path.c_str(), W_OK) == 0,
                       .real_name = host_real_path(path)};
} catch (const file_error&) {
    return std::nullopt;
}

void host_file_system::remove(std::string_view name) {
    const std::string path = host_path(name);
    if (::unlink(path.c_str()) != 0) throw last_error(path, name);
}

void host_file_system::rename(std::string_view from, std::string_view to) {
    const std::string old_path = host_path(from);
    const std::string new_path = host_path(to);
    // The target's path is passed, so that a missing target directory becomes path_not_found; a
    // missing source stays file_not_found while that directory exists.
    if (::rename(old_path.c_str(), new_path.c_str()) != 0) throw last_error(new_path, from);
}

std::vector<std::string> host_file_system::list(std::string_view pattern) {
    // For a bare pattern such as "*.txt" this is ".", since host_path would refuse an empty name.
    const std::string directory = host_path(std::string(base::directory_of(pattern)) + '.');
    // host_entries gives an empty list for an unreadable directory, which would look like one
    // without matches.
    if (::access(directory.c_str(), R_OK) != 0) throw last_error(directory, pattern);
    std::vector<std::string> names = host_entries(directory);
    std::erase_if(names, [&](const std::string& name) {
        return !base::matches_wildcards(name, base::last_component(pattern));
    });
    return names;
}

std::string host_file_system::current_directory() {
    return host_real_path(".");
}

void host_file_system::change_directory(std::string_view name) {
    // The current drive can change with this, since host_path works it out from the current
    // directory.
    if (::chdir(host_path(name).c_str()) == 0) return;
    throw file_error(errno == ENOENT ? dos_error::path_not_found : to_dos_error(errno), name);
}

std::string host_file_system::installation() {
    // The link leads to the running executable: "/opt/k/bin/prog" has the parent "/opt/k/bin/",
    // and the outer call drops the last separator.
    return host_real_path(host_parent(host_real_path("/proc/self/exe")));
}

std::string host_file_system::kept_on_drive(std::string_view directory, std::string_view name) {
    // Qualified, since the bare name would find this method again and recurse without end.
    return platform::kept_on_drive(directory, name);
}

}  // namespace kelvora::platform
