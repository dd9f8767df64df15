#pragma once

// Reading and writing decimal numbers, the same in every locale.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kelvora::base {

/// A number found at the start of a text, and the count of characters it took (0: none found).
template <typename Number>
struct number_prefix {
    Number value = 0;
    std::size_t length = 0;
};

/// White space, an optional sign and digits. A number too large for 64 bits saturates.
number_prefix<std::int64_t> integer_prefix(std::string_view text);

/// White space, an optional sign, digits with an optional point, and an optional exponent.
/// "inf" and "nan" are words, not numbers; a number too large for a double is infinite.
number_prefix<double> real_prefix(std::string_view text);

/// The number that a text begins with, or 0.
inline std::int64_t read_integer(std::string_view text) {
    return integer_prefix(text).value;
}
inline double read_real(std::string_view text) {
    return real_prefix(text).value;
}

/// The number that a text is, white space around it aside.
std::optional<std::int64_t> parse_integer(std::string_view text);
std::optional<double> parse_real(std::string_view text);

/// Fixed-point notation, as "%.*f" writes it.
std::string write_fixed(double value, int decimals = 6);

/// Narrows a whole number, giving the nearest value that fits.
template <std::signed_integral To>
constexpr To saturate(std::int64_t value) {
    using limits = std::numeric_limits<To>;
    return static_cast<To>(std::clamp<std::int64_t>(value, limits::min(), limits::max()));
}

/// Cuts the fraction off, giving the nearest value that fits, and 0 for what is not a number.
template <std::signed_integral To>
constexpr To truncate(double value) {
    using limits = std::numeric_limits<To>;
    if (value >= static_cast<double>(limits::max())) return limits::max();
    if (value > static_cast<double>(limits::min())) return static_cast<To>(value);
    return value < 0 ? limits::min() : 0;
}

}  // namespace kelvora::base
