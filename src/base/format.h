#pragma once

// The one formatter and scanner for % formats. Formats come from the message file, which users
// edit, so no format and no mismatch between format and arguments can do harm.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kelvora::base {

using format_argument = std::variant<std::string_view, char, std::int64_t, double>;
using scan_target = std::variant<std::string*, std::int64_t*, double*>;

std::string format_list(std::string_view pattern, std::initializer_list<format_argument> arguments);
int scan_list(std::string_view text, std::string_view pattern,
              std::initializer_list<scan_target> targets);

template <typename T>
format_argument to_format_argument(const T& value) {
    if constexpr (std::same_as<T, char>) {
        return value;
    } else if constexpr (std::integral<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<double>(value);
    } else {
        return std::string_view(value);
    }
}

/// Fills in %s, %c, %d, %i, %u, %x, %f, %e, %g and %%, with the flags "-+ 0", a width and a
/// precision. An argument of another type than its conversion is written in its own plain form.
/// A conversion that is unknown (%n is) or has no argument left stays in the text as written.
template <typename... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return format_list(pattern, {to_format_argument(arguments)...});
}

/// Reads %s (a word), %d and %f fields into std::string, std::int64_t and double targets, and
/// returns how many it filled. White space in the pattern matches any, %*s skips a word, and other
/// characters must match. Stops at the first mismatch, also one between conversion and target.
template <typename... Targets>
int scan(std::string_view text, std::string_view pattern, Targets&... targets) {
    return scan_list(text, pattern, {scan_target(&targets)...});
}

}  // namespace kelvora::base
