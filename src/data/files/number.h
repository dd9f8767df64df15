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

/// A value made ready to be compared with one numeric field after another. The text must outlive
/// it.
class sought_number {
public:
    explicit sought_number(std::string_view text);

    /// Two whole numbers compare exactly, and other numbers in single precision as they do in
    /// rules. A text that is not a number is unordered.
    std::partial_ordering compare(std::string_view field) const;

private:
    std::optional<whole_number> whole_;
    std::optional<float> single_;
};

}  // namespace kelvora::data
