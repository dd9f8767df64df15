#pragma once

// Every value is a text. Arithmetic and comparisons read it as a single-precision number.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ascii.h"

namespace kelvora::engine {

/// Whether a text that begins with `c` is compared as a number.
constexpr bool isnumstart(char c) {
    return base::is_digit(c) || c == '-' || c == '.';
}

/// The nearest single-precision number, which is never infinite; 0 for what is not a number.
float to_single(double number);

/// Removes the blanks of a number in fixed-point notation, and its decimals if all of them are 0.
std::string trimnum(std::string_view number);

/// A text together with the number that it begins with, so that neither is worked out twice.
class value_text {
public:
    value_text() = default;
    explicit value_text(std::string_view text);

    /// Six decimals, or none if all six are 0.
    static value_text of_real(float number);
    static value_text of_integer(std::int64_t number);

    const std::string& text() const { return text_; }
    /// 0 if the text begins with none.
    float number() const { return number_; }
    bool is_numeric() const { return !text_.empty() && isnumstart(text_.front()); }

private:
    value_text(std::string_view text, float number) : text_(text), number_(number) {}

    std::string text_;
    float number_ = 0;
};

}  // namespace kelvora::engine
