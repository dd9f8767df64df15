#include "engine/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace kelvora::engine {

float to_single(double number) {
    constexpr double largest = std::numeric_limits<float>::max();
    return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -largest, largest));
}

std::string trimnum(std::string_view number) {
    std::string text(number);
    std::erase(text, ' ');
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.find_first_not_of('0', point + 1) == std::string::npos) {
        text.resize(point);
    }
    // A premise such as `x <> 0` compares texts, and would take "-0" for something else.
    return text == "-0" ? "0" : text;
}

value_text::value_text(std::string_view text)
    : value_text(text, to_single(base::read_real(text))) {}

value_text value_text::of_real(float number) {
    const auto whole = base::truncate<std::int32_t>(number);
    if (static_cast<double>(whole) == number) return of_integer(whole);
    // What six decimals cannot hold is lost, so the number is read back from the text.
    return value_text(trimnum(base::write_fixed(number)));
}

value_text value_text::of_integer(std::int64_t number) {
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits;
    char* const end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    return {std::string_view(digits.begin(), end), static_cast<float>(static_cast<double>(number))};
}

}  // namespace kelvora::engine
