#include "platform/host/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "base/ascii.h"
#include "base/file_name.h"
#include "base/text.h"
#include "platform/host/posix.h"

namespace kelvora::platform {
namespace {

/// The separator that begins a name on the current drive; a name that begins with the other one is
/// the host's own, as the command line and the installation give them.
constexpr char drive_root = '\\';

bool exists(const std::string& path) {
    struct stat ignored {};
    return ::lstat(path.c_str(), &ignored) == 0;
}

std::string drive_variable(char letter) {
    return std::string("KLV_DRIVE_") + letter;
}

/// The folder that a drive means, or nothing for C: while that is unset: the host's own tree.
/// Any other drive that is not set up is not ready.
std::optional<std::string> drive_folder(char letter, std::string_view name) {
    std::string folder = environment(drive_variable(letter));
    if (!folder.empty() && exists(folder)) return folder;
    if (!folder.empty() || letter != 'C') throw file_error(dos_error::not_ready, name);
    return std::nullopt;
}

bool holds(const std::string& directory, const std::string& path) {
    return path == directory || path.starts_with(base::join_path(directory, ""));
}

struct drive_place {
    char letter;
    /// Its real name, with every link followed.
    std::string folder;
};

/// The set drive whose folder holds `here`, the innermost where folders lie within each other.
std::optional<drive_place> drive_holding(const std::string& here) {
    std::optional<drive_place> found;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string folder = environment(drive_variable(letter));
        if (folder.empty() || !exists(folder)) continue;
        std::string real = host_real_path(folder);
        if ((!found || real.size() > found->folder.size()) && holds(real, here)) {
            found = drive_place{letter, std::move(real)};
        }
    }
    return found;
}

/// The drive whose folder holds the current directory; C: when there is none, as DOS starts on C:.
char current_drive() {
    const auto place = drive_holding(host_real_path("."));
    return place ? place->letter : 'C';
}

std::string entry_of(const std::string& directory, std::string_view component) {
    std::string as_written = base::join_path(directory, component);
    if (exists(as_written)) return as_written;
    for (const std::string& entry : host_entries(directory.empty() ? "." : directory)) {
        if (base::nocase_equal(entry, component)) return base::join_path(directory, entry);
    }
    return as_written;
}

/// `rest` from a drive's folder. ".." is worked out here rather than by the host, so that at the
/// folder it stays there, as at a drive's root.
std::string on_drive(std::string folder, std::string_view rest) {
    std::vector<std::string> walked{std::move(folder)};
    for (const std::string_view component : base::split(rest, "/\\")) {
        if (component == "..") {
            if (walked.size() > 1) walked.pop_back();
        } else if (component != ".") {
            walked.push_back(entry_of(walked.back(), component));
        }
    }
    return walked.back();
}

/// `rest` in the host's own tree: from its root, or else from the current directory.
std::string on_host(std::string_view rest) {
    std::string path = !rest.empty() && base::is_separator(rest.front()) ? "/" : "";
    for (const std::string_view component : base::split(rest, "/\\")) {
        path = entry_of(path, component);
    }
    return path;
}

std::string resolve(std::string_view name) {
    if (const auto drive = base::drive_of(name)) {
        const std::string_view rest = name.substr(2);
        if (auto folder = drive_folder(*drive, name)) return on_drive(std::move(*folder), rest);
        return on_host(rest);
    }
    if (name.front() == drive_root) {
        if (auto folder = drive_folder(current_drive(), name)) {
            return on_drive(std::move(*folder), name);
        }
    }
    return on_host(name);
}

}  // namespace

std::string host_path(std::string_view name) {
    // The host would take a NUL for the end of the name, and so find another file.
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        throw file_error(dos_error::file_not_found, name);
    }
    if (std::string as_written(name); exists(as_written)) return as_written;

    const std::string path = resolve(name);
    if (path.empty()) return ".";
    return base::is_separator(name.back()) ? base::join_path(path, "") : path;
}

std::string kept_on_drive(std::string_view directory, std::string_view name) {
    std::string joined = base::join_path(directory, name);
    if (!base::climbs_from_here(name)) return joined;
    std::string here;
    if (!succeeds([&] { here = host_real_path(directory.empty() ? "." : host_path(directory)); })) {
        return joined;
    }
    const auto place = drive_holding(here);
    if (!place) return joined;
    // The same place, named on the drive, where ".." stops at its folder. The name is written as
    // a rule base would write it, since it may be handed on: CHAINKB leaves it in a file.
    std::string way_down = here.substr(place->folder.size());
    std::ranges::replace(way_down, '/', drive_root);
    // Only a folder at the root ends in its separator.
    if (!way_down.empty() && way_down.front() != drive_root) way_down.insert(0, 1, drive_root);
    return std::string{place->letter, ':'} + way_down + drive_root + std::string(name);
}

std::string host_real_path(const std::string& path) {
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
    return real ? real.get() : path;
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
