/*
 * Folds whole texts and compares or hashes them by their folded form, leaving the case rule itself
 * to the single-character functions.
 */
#include "base/ascii.h"

#include <algorithm>

namespace kelvora::base {

std::string to_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = to_lower(c);
    return result;
}

std::string to_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = to_upper(c);
    return result;
}

int nocasecmp(std::string_view a, std::string_view b) {
    const auto folded = [](std::string_view text, std::size_t i) -> int {
        // Past its end a text reads as 0, so "ab" against "abc" gives 0 - 99 = -99.
        return i < text.size() ? static_cast<signed char>(to_lower(text[i])) : 0;
    };
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (const int difference = folded(a, i) - folded(b, i)) return difference;
    }
    // Only trailing NUL characters are left to tell the two apart.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

std::size_t nocase_hash::operator()(std::string_view text) const {
    constexpr std::uint64_t fnv_offset = 0xcbf29ce484222325;
    constexpr std::uint64_t fnv_prime = 0x100000001b3;
    std::uint64_t hash = fnv_offset;
    // Folding before mixing gives texts that nocase_equal calls equal the same hash, without which
    // a lookup could miss a key that is there.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(to_lower(c))) * fnv_prime;
    return hash;
}

}  // namespace kelvora::base
