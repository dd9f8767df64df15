#pragma once

// Character classes and case, by ASCII alone: no locale ever changes what a rule base means.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvora::base {

constexpr bool is_lower(int c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool is_upper(int c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool is_letter(int c) {
    return is_lower(c) || is_upper(c);
}
constexpr bool is_digit(int c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_letter_or_digit(int c) {
    return is_letter(c) || is_digit(c);
}
constexpr bool is_hex_digit(int c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr bool is_ascii(int c) {
    return c >= 0 && c < 0x80;
}
/// DEL is not a control character.
constexpr bool is_control(int c) {
    return c >= 0 && c < ' ';
}
constexpr bool is_printable(int c) {
    return c >= ' ' && c <= '~';
}
/// The blank counts as punctuation.
constexpr bool is_punctuation(int c) {
    return is_printable(c) && !is_letter_or_digit(c);
}
/// The vertical tab is not white space.
constexpr bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

constexpr char to_lower(char c) {
    return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char to_upper(char c) {
    return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

/// Orders two texts with A-Z folded to lower case: the difference of the first characters that
/// differ, or 0. Characters are signed, so those from 80h up sort before all of ASCII.
int nocasecmp(std::string_view a, std::string_view b);

constexpr bool nocase_equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && to_lower(a[i]) != to_lower(b[i])) return false;
    }
    return true;
}

/// Hash and equality for unordered containers whose keys are texts without regard to case.
struct nocase_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct nocase_equal_to {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return nocase_equal(a, b); }
};

}  // namespace kelvora::base
