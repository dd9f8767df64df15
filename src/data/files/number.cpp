#include "data/files/number.h"

#include "base/ascii.h"
#include "base/numbers.h"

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

}  // namespace

std::optional<whole_number> whole_number::take_from(std::string_view& text) {
    take_all(text, ' ');
    const bool minus = take_one(text, '-');
    if (!minus) take_one(text, '+');
    const std::string_view zeros = take_all(text, '0');

    whole_number result;
    result.digits_ = take_while(text, [](char c) { return base::is_digit(c); });
    result.negative_ = minus && !result.digits_.empty();
    if (zeros.empty() && result.digits_.empty()) return std::nullopt;
    return result;
}

whole_number whole_number::at_start_of(std::string_view text) {
    return take_from(text).value_or(whole_number{});
}

std::optional<whole_number> whole_number::parse(std::string_view text) {
    const std::optional<whole_number> result = take_from(text);
    if (take_one(text, '.')) take_all(text, '0');
    take_all(text, ' ');
    return text.empty() ? result : std::nullopt;
}

std::strong_ordering whole_number::operator<=>(const whole_number& other) const {
    if (negative_ != other.negative_) return other.negative_ <=> negative_;
    const std::strong_ordering by_size = digits_.size() == other.digits_.size()
                                             ? digits_ <=> other.digits_
                                             : digits_.size() <=> other.digits_.size();
    return negative_ ? 0 <=> by_size : by_size;
}

std::partial_ordering field_number::compare(const field_number& other) const {
    if (whole_ && other.whole_) return *whole_ <=> *other.whole_;
    const std::optional<float> left = single();
    const std::optional<float> right = other.single();
    return left && right ? *left <=> *right : std::partial_ordering::unordered;
}

std::optional<float> field_number::single() const {
    const std::optional<double> value = base::parse_real(text_);
    return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

}  // namespace kelvora::data
