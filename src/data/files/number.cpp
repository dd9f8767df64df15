/*
 * Reads numbers from text and compares whole ones without losing digits. `take_from` eats a number
 * off the front of a view, and its two callers differ in what they accept after it.
 * `sought_number` tries whole numbers first and falls back to single precision when either side is
 * not whole. The digits are views of the caller's text, which must stay in place as long as the
 * number is used.
 */
#include "data/files/number.h"

#include "base/ascii.h"
#include "base/numbers.h"
#include "engine/value.h"

namespace kelvora::data {
namespace {

/// Removes the characters that satisfy `belongs` from the start of `text`, and returns them.
template <typename Predicate>
std::string_view take_while(std::string_view& text, Predicate belongs) {
    std::size_t count = 0;
    while (count < text.size() && belongs(text[count])) ++count;
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(count);
    return taken;
}

std::string_view take_all(std::string_view& text, char wanted) {
    return take_while(text, [wanted](char c) { return c == wanted; });
}

bool take_one(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

// Works because neither side has leading zeros: 9 is less than 10 by length, before any digit is
// looked at.
std::strong_ordering compare_digits(std::string_view a, std::string_view b) {
    return a.size() == b.size() ? a <=> b : a.size() <=> b.size();
}

std::optional<float> parse_single(std::string_view text) {
    const std::optional<double> value = base::parse_real(text);
    return value ? std::optional(engine::to_single(*value)) : std::nullopt;
}

}  // namespace

std::optional<whole_number> whole_number::take_from(std::string_view& text) {
    take_all(text, ' ');
    const bool minus = take_one(text, '-');
    if (!minus) take_one(text, '+');
    const std::string_view zeros = take_all(text, '0');

    whole_number result;
    result.digits_ = take_while(text, [](char c) { return base::is_digit(c); });
    // Zero has no digits left and is never negative, so -0 equals 0.
    result.negative_ = minus && !result.digits_.empty();
    if (zeros.empty() && result.digits_.empty()) return std::nullopt;
    return result;
}

whole_number whole_number::at_start_of(std::string_view text) {
    return take_from(text).value_or(whole_number{});
}

std::optional<whole_number> whole_number::parse(std::string_view text) {
    const std::optional<whole_number> result = take_from(text);
    // 12.00 is the whole number 12, while 12.5 leaves a 5 behind and is refused.
    if (take_one(text, '.')) take_all(text, '0');
    take_all(text, ' ');
    return text.empty() ? result : std::nullopt;
}

std::strong_ordering whole_number::operator<=>(const whole_number& other) const {
    // The swapped operands put a negative number below the other, as false sorts before true.
    if (negative_ != other.negative_) return other.negative_ <=> negative_;
    return negative_ ? compare_digits(other.digits_, digits_)
                     : compare_digits(digits_, other.digits_);
}

sought_number::sought_number(std::string_view text)
    : whole_(whole_number::parse(text)), single_(parse_single(text)) {}

std::partial_ordering sought_number::compare(std::string_view field) const {
    take_all(field, ' ');
    if (whole_) {
        // 16777217 and 16777216 differ here, though single precision can't tell them apart.
        if (const auto other = whole_number::parse(field)) return *whole_ <=> *other;
    }
    const std::optional<float> other = parse_single(field);
    return single_ && other ? *single_ <=> *other : std::partial_ordering::unordered;
}

}  // namespace kelvora::data
