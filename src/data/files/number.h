#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace kelvora::data {

/// A whole number of any size, as the digits of the text that it was read from.
class whole_number {
public:
    /// The number that a text begins with, after blanks; 0 when it begins with none.
    static whole_number at_start_of(std::string_view text);
    /// The number that a text is, blanks around it and zeros after a point aside.
    static std::optional<whole_number> parse(std::string_view text);

    bool operator==(const whole_number&) const = default;
    std::strong_ordering operator<=>(const whole_number& other) const;

private:
    /// Removes the sign and the digits from the start of `text`; nothing when there are no digits.
    static std::optional<whole_number> take_from(std::string_view& text);

    bool negative_ = false;
    /// Without leading zeros, so none for 0.
    std::string_view digits_;
};

/// A text as conditions on a numeric field see it. The text must outlive it.
class field_number {
public:
    explicit field_number(std::string_view text) : text_(text), whole_(whole_number::parse(text)) {}

    /// Two whole numbers compare exactly, and other numbers in single precision as they do in
    /// rules. A text that is not a number is unordered.
    std::partial_ordering compare(const field_number& other) const;

private:
    std::optional<float> single() const;

    std::string_view text_;
    std::optional<whole_number> whole_;
};

}  // namespace kelvora::data
