#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvora::platform {

/// The host's name for a file name. A name that exists as written is itself. In any other, '\'
/// separates, "X:" is the folder in KLV_DRIVE_X ("C:" the host's own tree while that is unset),
/// and each component that does not exist is matched without regard to case.
/// On a drive, ".." at its folder stays there. A name that begins with '\' is on the current
/// drive: the one whose folder holds the current directory, else C:. One that begins with '/' is
/// in the host's tree, and so is a name with neither drive nor separator in front, taken from
/// the current directory.
/// A drive that is not set up is a file_error.
std::string host_path(std::string_view name);

/// A name that leads where `name` does from `directory` (the current directory when empty), except
/// that the ".." of a `name` without drive or separator in front stops at the folder of the set
/// drive that holds that directory, as on the drive itself.
std::string kept_on_drive(std::string_view directory, std::string_view name);

/// Absolute, with every link followed; the path itself when it leads nowhere.
std::string host_real_path(const std::string& path);

/// The directory that holds a host path: "." for a bare name.
std::string host_parent(const std::string& path);

/// The names in a host directory, sorted, without "." and "..". None if it cannot be read.
std::vector<std::string> host_entries(const std::string& directory);

}  // namespace kelvora::platform
