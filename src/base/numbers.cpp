/*
 * Reads numbers from the start of a text and writes reals in fixed notation, using from_chars and
 * to_chars, which ignore the locale. integer_prefix and real_prefix do the reading and report how
 * many characters they took. The parse functions build on them through if_whole, which also
 * demands that only white space follows.
 */
#include "base/numbers.h"

#include <charconv>

#include "base/ascii.h"
#include "base/text.h"

namespace kelvora::base {
namespace {

struct sign_prefix {
    bool negative = false;
    std::size_t length = 0;
};

// The length covers the white space and the sign, if there is one. The callers must still find a
// digit behind it, or they report that nothing was found.
sign_prefix read_sign(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && is_space(text[at])) ++at;
    const char sign = at < text.size() ? text[at] : '\0';
    return {sign == '-', sign == '-' || sign == '+' ? at + 1 : at};
}

/// What an unsigned number outside the range of a double comes to: infinity or zero.
double beyond_range(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first_digit = mantissa.find_first_not_of("0.");
    // Roughly the power of ten of the number, enough to tell huge from tiny. "1e400" gives 1 - 0 +
    // 400 = 401, so infinity; "0.001e-400" gives 1 - 4 - 400 = -403, so zero. It is a double
    // because the exponent read may be as large as 64 bits allow.
    double magnitude = static_cast<double>(point) - static_cast<double>(first_digit);
    if (mantissa.size() < number.size()) {
        magnitude += static_cast<double>(read_integer(number.substr(mantissa.size() + 1)));
    }
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

template <typename Number>
std::optional<Number> if_whole(number_prefix<Number> prefix, std::string_view text) {
    if (prefix.length == 0 || !trim_left(text.substr(prefix.length)).empty()) return std::nullopt;
    return prefix.value;
}

}  // namespace

number_prefix<std::int64_t> integer_prefix(std::string_view text) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const sign_prefix sign = read_sign(text);
    std::int64_t value = 0;
    std::size_t at = sign.length;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        const int digit = text[at] - '0';
        // The test comes before the multiplication, so nothing overflows. Once at the largest
        // value it stays there for all further digits, and the negation below always fits.
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    if (at == sign.length) return {};
    return {sign.negative ? -value : value, at};
}

number_prefix<double> real_prefix(std::string_view text) {
    const sign_prefix sign = read_sign(text);
    const std::string_view rest = text.substr(sign.length);
    // from_chars would accept "inf", "nan" and a minus sign of its own; this check keeps out those
    // words and a doubled sign as in "--5".
    if (rest.empty() || !(is_digit(rest.front()) || rest.front() == '.')) return {};

    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::invalid_argument) return {};
    const std::string_view number(rest.data(), end);
    // from_chars leaves `value` alone when the number is out of range, so the result has to be
    // worked out from the digits.
    if (error == std::errc::result_out_of_range) value = beyond_range(number);
    return {sign.negative ? -value : value, sign.length + number.size()};
}

std::optional<std::int64_t> parse_integer(std::string_view text) {
    return if_whole(integer_prefix(text), text);
}

std::optional<double> parse_real(std::string_view text) {
    return if_whole(real_prefix(text), text);
}

std::string write_fixed(double value, int decimals) {
    // The largest double has 309 digits before the point (max_exponent10 is 308); the other two
    // places are for the sign and the point.
    constexpr int widest_whole_part = std::numeric_limits<double>::max_exponent10 + 3;
    std::string text(widest_whole_part + decimals, '\0');
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::fixed, decimals);
    return {text.data(), written.ptr};
}

}  // namespace kelvora::base
