#pragma once

// Every value is a text. Arithmetic and comparisons read it as a single-precision number.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/ascii.h"

namespace kelvora::engine {

/// Whether a text that begins with `c` is compared as a number.
constexpr bool isnumstart(char c) {
    return base::is_digit(c) || c == '-' || c == '.';
}

/// The nearest single-precision number, which is never infinite; 0 for what is not a number.
inline float to_single(double number) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::abs(number) <= largest) return static_cast<float>(number);
    return std::isnan(number) ? 0 : static_cast<float>(std::copysign(largest, number));
}

/// Removes the blanks of a number in fixed-point notation, and its decimals if all of them are 0.
std::string trimnum(std::string_view number);

/// A text together with the number that it begins with, so that neither is worked out twice. The
/// digits of a calculated whole number are not written until somebody asks for them.
class value_text {
public:
    value_text() = default;
    explicit value_text(std::string_view text);

    /// Six decimals, or none if all six are 0.
    static value_text of_real(float number) {
        const bool whole = std::abs(number) <= largest_exact_whole &&
                           static_cast<float>(static_cast<int>(number)) == number;
        return whole ? value_text(static_cast<int>(number)) : with_decimals(number);
    }
    static value_text of_integer(std::int64_t number);

    const std::string& text() const {
        if (whole_ && text_.empty()) write_digits();
        return text_;
    }
    /// The numbers that the text begins with, or 0.
    float number() const { return number_; }
    std::int64_t integer() const;

    bool is_numeric() const { return numeric_; }

    /// Whether the texts are equal without regard to case.
    bool same_text(const value_text& other) const {
        if (whole_ && other.whole_) return number_ == other.number_;
        return base::nocase_equal(text(), other.text());
    }

private:
    /// Single precision holds every whole number up to here.
    static constexpr int largest_exact_whole = 1 << 24;

    explicit value_text(int whole)
        : number_(static_cast<float>(whole)), numeric_(true), whole_(true) {}
    static value_text with_decimals(float number);
    void write_digits() const;

    mutable std::string text_;
    float number_ = 0;
    bool numeric_ = false;
    /// The text is the digits of `number_`.
    bool whole_ = false;
};

}  // namespace kelvora::engine
