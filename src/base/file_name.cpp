/*
 * Cuts file names into drive, directory, component and extension without touching the disk.
 * directory_of is the base of most of it: the other cuts start from its length, so a dot inside a
 * directory is not taken for an extension. The parts returned are views into the caller's text and
 * live no longer than it does.
 */
#include "base/file_name.h"

#include <algorithm>
#include <vector>

#include "base/ascii.h"
#include "base/text.h"

namespace kelvora::base {
namespace {

// Walks both texts once and, on a mismatch, goes back only to the latest '*', letting it cover one
// character more. For "aab" and "*ab", 'a' matches, then 'b' fails against the second 'a'; the
// star takes the first 'a' and the rest matches.
bool matches_exactly(std::string_view name, std::string_view pattern) {
    constexpr std::size_t none = std::string_view::npos;
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t last_star = none;
    std::size_t star_covers_until = 0;
    while (n < name.size()) {
        const bool more = p < pattern.size();
        if (more && pattern[p] == '*') {
            last_star = p++;
            star_covers_until = n;
        } else if (more && (pattern[p] == '?' || to_lower(pattern[p]) == to_lower(name[n]))) {
            ++p;
            ++n;
        } else if (last_star != none) {
            p = last_star + 1;
            n = ++star_covers_until;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever is left of the pattern must be stars, which can match
    // nothing.
    return pattern.find_first_not_of('*', p) == none;
}

}  // namespace

std::optional<char> drive_of(std::string_view name) {
    if (name.size() < 2 || name[1] != ':' || !is_letter(name[0])) return std::nullopt;
    return to_upper(name[0]);
}

std::string_view directory_of(std::string_view name) {
    const std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos) return name.substr(0, separator + 1);
    return name.substr(0, drive_of(name) ? 2 : 0);
}

std::string_view last_component(std::string_view name) {
    return name.substr(directory_of(name).size());
}

std::string_view without_extension(std::string_view name) {
    return name.substr(0, name.find('.', directory_of(name).size()));
}

std::string_view extension_of(std::string_view name) {
    return name.substr(without_extension(name).size());
}

std::string_view without_last_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const bool in_name = dot != std::string_view::npos && dot > directory_of(name).size();
    return in_name ? name.substr(0, dot) : name;
}

bool climbs_from_here(std::string_view name) {
    if (name.empty() || drive_of(name) || is_separator(name.front())) return false;
    // Whole components are compared, so "a/../b" climbs and "a..b" does not.
    const std::vector<std::string_view> components = split(name, "/\\");
    return std::ranges::find(components, "..") != components.end();
}

std::string join_path(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && !is_separator(path.back())) path += '/';
    return path.append(name);
}

bool matches_wildcards(std::string_view name, std::string_view pattern) {
    if (matches_exactly(name, pattern)) return true;
    return extension_of(name).empty() && matches_exactly(std::string(name) + '.', pattern);
}

}  // namespace kelvora::base
