#pragma once

// File names as texts. Both '\' and '/' separate, a name may begin with a drive ("B:"), and an
// extension is looked for only in the last component.

#include <optional>
#include <string>
#include <string_view>

namespace kelvora::base {

constexpr bool is_separator(char c) {
    return c == '/' || c == '\\';
}

/// The drive that a name begins with, as a capital letter.
std::optional<char> drive_of(std::string_view name);

/// Everything before the last component, its separator or drive included; empty for a bare name.
std::string_view directory_of(std::string_view name);
std::string_view last_component(std::string_view name);

/// The name up to the first '.' of its last component, and the rest from that '.' on.
std::string_view without_extension(std::string_view name);
std::string_view extension_of(std::string_view name);
/// The name up to the last '.' of its last component, or all of it where that component has no
/// '.' after its first character (".bashrc" is a name, not an extension).
std::string_view without_last_extension(std::string_view name);

/// A name from the current directory, with neither drive nor separator in front, that steps up
/// with "..".
bool climbs_from_here(std::string_view name);

/// Puts a separator between the two unless `directory` is empty or ends in one.
std::string join_path(std::string_view directory, std::string_view name);

/// Matches one component against a pattern with '*' and '?', without regard to case. A name
/// without a '.' counts as having an empty extension, so "*.*" matches every name.
bool matches_wildcards(std::string_view name, std::string_view pattern);

}  // namespace kelvora::base
