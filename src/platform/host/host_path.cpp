#include "platform/host/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "base/ascii.h"
#include "base/file_name.h"
#include "base/text.h"
#include "platform/host/posix.h"

namespace kelvora::platform {
namespace {

bool exists(const std::string& path) {
    struct stat ignored {};
    return ::lstat(path.c_str(), &ignored) == 0;
}

/// Where the components of `name` start from: nothing for the current directory.
std::string root_of(std::string_view name) {
    if (const auto drive = base::drive_of(name)) {
        std::string folder = environment(std::string("KLV_DRIVE_") + *drive);
        if (!folder.empty() && exists(folder)) return folder;
        if (!folder.empty() || *drive != 'C') throw file_error(dos_error::not_ready, name);
        name.remove_prefix(2);
    }
    return !name.empty() && base::is_separator(name.front()) ? "/" : "";
}

std::string entry_of(const std::string& directory, std::string_view component) {
    std::string as_written = base::join_path(directory, component);
    if (exists(as_written)) return as_written;
    for (const std::string& entry : host_entries(directory.empty() ? "." : directory)) {
        if (base::nocase_equal(entry, component)) return base::join_path(directory, entry);
    }
    return as_written;
}

}  // namespace

std::string host_path(std::string_view name) {
    // The host would take a NUL for the end of the name, and so find another file.
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        throw file_error(dos_error::file_not_found, name);
    }
    if (std::string as_written(name); exists(as_written)) return as_written;

    std::string path = root_of(name);
    for (const std::string_view component :
         base::split(name.substr(base::drive_of(name) ? 2 : 0), "/\\")) {
        path = entry_of(path, component);
    }
    if (path.empty()) return ".";
    return base::is_separator(name.back()) ? base::join_path(path, "") : path;
}

std::string host_parent(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? "." : path.substr(0, separator + 1);
}

std::vector<std::string> host_entries(const std::string& directory) {
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(directory.c_str()), ::closedir);
    std::vector<std::string> names;
    while (const dirent* entry = stream ? ::readdir(stream.get()) : nullptr) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace kelvora::platform
