/*
 * Wraps the host calls for descriptors, errors, environment, clock and terminal output, turning C
 * conventions such as errno, null pointers and partial writes into values that callers can use
 * directly.
 */
#include "platform/host/posix.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace kelvora::platform {

// A moved-from descriptor holds -1, so a move never leads to closing the same number twice.
descriptor::~descriptor() {
    if (number_ >= 0) ::close(number_);
}

dos_error to_dos_error(int host_error, dos_error otherwise) {
    switch (host_error) {
    case ENOENT: return dos_error::file_not_found;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return dos_error::path_not_found;
    case EMFILE:
    case ENFILE: return dos_error::too_many_open_files;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY: return dos_error::access_denied;
    case EBADF: return dos_error::bad_handle;
    case ENOMEM: return dos_error::out_of_memory;
    case ENOEXEC: return dos_error::invalid_format;
    case EXDEV: return dos_error::not_same_device;
    case EROFS: return dos_error::write_protect;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return dos_error::not_ready;
    case EOVERFLOW: return dos_error::seek_error;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return dos_error::disk_full;
    case EEXIST: return dos_error::file_exists;
    default: return otherwise;
    }
}

std::string environment(const std::string& name) {
    // getenv gives null for an unset name, and a std::string must not be built from null.
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

duration coarse_clock() {
    timespec time{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &time);
    return std::chrono::seconds(time.tv_sec) +
           std::chrono::duration_cast<duration>(std::chrono::nanoseconds(time.tv_nsec));
}

void write_to_terminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        // After EINTR nothing has been written and the loop tries again; any other error drops the
        // rest without a report. After a partial write, say 4 of 10 bytes, the next turn sends the
        // remaining 6.
        if (written < 0 && errno != EINTR) return;
        if (written > 0) bytes.remove_prefix(written);
    }
}

}  // namespace kelvora::platform
