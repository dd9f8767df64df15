/*
 * Writes and reads texts under the control of % patterns. Both directions share take_conversion,
 * which parses one conversion and advances the pattern past it. format_list then has field_writer
 * turn the argument into text and append_field pad it, while scan_list cuts a field from the input
 * with take_field and converts it with store_field. The type held by each variant is checked
 * against the letter at run time, so a pattern that does not fit its arguments still has a defined
 * result.
 */
#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/ascii.h"
#include "base/numbers.h"
#include "base/text.h"

namespace kelvora::base {
namespace {

/// Keeps a mistyped width from asking for gigabytes of blanks.
constexpr int widest_field = 1000;
constexpr int default_precision = 6;

/// One conversion, from its '%' to its letter.
struct conversion {
    // The conversion exactly as written, kept so that format_list can put it back when it cannot
    // be filled in.
    std::string_view source;
    std::string_view flags;
    int width = 0;
    std::optional<int> precision;
    char letter = '\0';

    bool has_flag(char flag) const { return flags.find(flag) != std::string_view::npos; }
    bool is_one_of(std::string_view letters) const {
        return letters.find(letter) != std::string_view::npos;
    }
    bool is_integer() const { return is_one_of("diux"); }
    bool is_real() const { return is_one_of("feg"); }
};

std::string_view take_any_of(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

// Without digits the size is 0, so "%.f" has precision 0 while "%f" has none and falls back to the
// default. A long run of digits saturates in read_integer and is then cut to widest_field, so the
// cast to int cannot overflow.
int take_size(std::string_view& text) {
    const std::int64_t size = read_integer(take_any_of(text, "0123456789"));
    return static_cast<int>(std::min<std::int64_t>(size, widest_field));
}

/// Takes the conversion that `pattern` begins with.
conversion take_conversion(std::string_view& pattern) {
    conversion result;
    std::string_view rest = pattern.substr(1);
    // A leading 0 is taken here as a flag, before the width: "%05d" has the flag "0" and the width
    // 5. The '*' counts as a flag too, and scan_list reads it as "skip this field".
    result.flags = take_any_of(rest, "-+ 0*");
    result.width = take_size(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        result.precision = take_size(rest);
    }
    // Length modifiers are dropped, since the argument or target carries its own type.
    take_any_of(rest, "lh");
    if (!rest.empty()) {
        // A pattern that ends before its letter leaves '\0' here, which belongs to no group of
        // letters, so the conversion counts as unknown.
        result.letter = rest.front();
        rest.remove_prefix(1);
    }
    result.source = pattern.substr(0, pattern.size() - rest.size());
    pattern = rest;
    return result;
}

// The result of to_chars is not checked for an error, so `room` must be enough for the longest
// text that the arguments can give.
template <typename... Arguments>
std::string to_text(int room, Arguments... arguments) {
    std::string text(room, '\0');
    return {text.data(), std::to_chars(text.data(), text.data() + room, arguments...).ptr};
}

std::string digits_of(const conversion& how, double value) {
    // Covers what %e and %g write beside the digits counted by the precision: sign, point, leading
    // zeros and exponent.
    constexpr int room_beside_digits = 16;
    const int precision = how.precision.value_or(default_precision);
    if (!how.is_one_of("eg")) return write_fixed(value, precision);
    const auto notation =
        how.letter == 'e' ? std::chars_format::scientific : std::chars_format::general;
    return to_text(precision + room_beside_digits, value, notation, precision);
}

std::string digits_of(const conversion& how, std::int64_t value) {
    // The longest case is the smallest 64-bit number in decimal: a sign and 19 digits.
    constexpr int widest_integer = 20;
    if (how.is_real()) return digits_of(how, static_cast<double>(value));
    std::string text = to_text(widest_integer, value, how.letter == 'x' ? 16 : 10);
    const int sign = value < 0 ? 1 : 0;
    // The precision of an integer is its least count of digits, sign not included. For "%.3d" and
    // -5 the text "-5" has one digit, so two zeros go in after the sign, giving "-005".
    const int missing = how.precision.value_or(0) - (static_cast<int>(text.size()) - sign);
    if (how.is_integer() && missing > 0) text.insert(sign, missing, '0');
    return text;
}

std::string with_sign_and_zeros(const conversion& how, std::string number) {
    if (!number.starts_with('-') && (how.has_flag('+') || how.has_flag(' '))) {
        number.insert(0, 1, how.has_flag('+') ? '+' : ' ');
    }
    const int missing = how.width - static_cast<int>(number.size());
    // Zeros go between sign and digits: "%+05d" with 42 has "+42" by now, is two short, and
    // becomes "+0042". A '-' flag overrides the zeros, because padding on the right must be
    // blanks.
    if (how.has_flag('0') && !how.has_flag('-') && missing > 0) {
        number.insert(number.find_first_not_of("+- "), missing, '0');
    }
    return number;
}

// The type that the argument holds selects the overload, and the letter only adjusts the result. A
// text given to %d is therefore written as the text it is.
struct field_writer {
    const conversion& how;

    std::string operator()(std::string_view text) const {
        const bool cut = how.letter == 's' && how.precision;
        return std::string(cut ? text.substr(0, *how.precision) : text);
    }
    std::string operator()(char c) const {
        // Going through unsigned char gives characters from 80h up their positive code, so E9h is
        // written as 233.
        if (how.is_integer()) return (*this)(std::int64_t{static_cast<unsigned char>(c)});
        return {c};
    }
    std::string operator()(std::int64_t value) const {
        if (how.letter == 'c') return {static_cast<char>(value)};
        return with_sign_and_zeros(how, digits_of(how, value));
    }
    std::string operator()(double value) const {
        return with_sign_and_zeros(how, digits_of(how, value));
    }
};

void append_field(std::string& out, const conversion& how, const format_argument& argument) {
    const std::string field = std::visit(field_writer{how}, argument);
    // A field wider than its width is never cut; the count of blanks just stops at 0.
    const int padding = std::max(0, how.width - static_cast<int>(field.size()));
    if (!how.has_flag('-')) out.append(padding, ' ');
    out += field;
    if (how.has_flag('-')) out.append(padding, ' ');
}

/// Takes the characters of one field from `text`; none when the field is not there.
std::string_view take_field(std::string_view& text, const conversion& how) {
    text = trim_left(text);
    // The width limits how much is taken: "%3d" on "12345" takes "123" and leaves "45" for the
    // next conversion.
    std::string_view field = how.width > 0 ? text.substr(0, how.width) : text;
    if (how.letter == 's') {
        field = field.substr(0, field.find_first_of(white_space));
    } else if (how.is_one_of("diu")) {
        field = field.substr(0, integer_prefix(field).length);
    } else {
        // Letters that cannot be scanned take nothing, and the empty field makes scan_list stop.
        field = field.substr(0, how.is_real() ? real_prefix(field).length : 0);
    }
    text.remove_prefix(field.size());
    return field;
}

bool store_field(std::string_view field, const conversion& how, scan_target target) {
    if (how.letter == 's' && std::holds_alternative<std::string*>(target)) {
        *std::get<std::string*>(target) = field;
    } else if (how.is_integer() && std::holds_alternative<std::int64_t*>(target)) {
        *std::get<std::int64_t*>(target) = read_integer(field);
    } else if (how.is_real() && std::holds_alternative<double*>(target)) {
        *std::get<double*>(target) = read_real(field);
    } else {
        // Letter and target disagree. The target keeps its old value and is not counted.
        return false;
    }
    return true;
}

/// Matches the first character of `pattern`, or its "%%", and takes what matched from both texts.
bool match_literal(std::string_view& text, std::string_view& pattern) {
    const char expected = pattern.front();
    // Here a '%' can only be the start of "%%", since scan_list sends every other one to
    // take_conversion. Both characters of the pattern stand for one in the text.
    pattern.remove_prefix(expected == '%' ? 2 : 1);
    if (is_space(expected)) {
        // White space in the pattern also matches none at all, so this cannot fail.
        text = trim_left(text);
        return true;
    }
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::string format_list(std::string_view pattern,
                        std::initializer_list<format_argument> arguments) {
    std::string out;
    const format_argument* next = arguments.begin();
    // Each round takes at least the '%' off the pattern, so the loop ends; what follows the last
    // conversion is appended after it.
    for (std::size_t percent = 0; (percent = pattern.find('%')) != std::string_view::npos;) {
        out += pattern.substr(0, percent);
        pattern.remove_prefix(percent);
        const conversion how = take_conversion(pattern);
        const bool known = how.is_integer() || how.is_real() || how.is_one_of("sc");
        if (how.source == "%%") {
            out += '%';
        } else if (known && !how.has_flag('*') && next != arguments.end()) {
            append_field(out, how, *next++);
        } else {
            // No argument is used up here: "%n %d" with 7 gives "%n 7".
            out += how.source;
        }
    }
    out += pattern;
    return out;
}

int scan_list(std::string_view text, std::string_view pattern,
              std::initializer_list<scan_target> targets) {
    const scan_target* next = targets.begin();
    while (!pattern.empty()) {
        if (!pattern.starts_with('%') || pattern.starts_with("%%")) {
            if (!match_literal(text, pattern)) break;
            continue;
        }
        const conversion how = take_conversion(pattern);
        const std::string_view field = take_field(text, how);
        if (field.empty()) break;
        // The word has already been taken from the text; skipping uses no target and adds nothing
        // to the count.
        if (how.has_flag('*')) continue;
        if (next == targets.end() || !store_field(field, how, *next)) break;
        ++next;
    }
    // `next` moves only after a field has been stored, so its distance from the start is the count
    // of filled targets.
    return static_cast<int>(next - targets.begin());
}

}  // namespace kelvora::base
