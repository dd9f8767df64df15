#include "engine/value.h"

#include <array>
#include <charconv>

#include "base/numbers.h"

namespace kelvora::engine {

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
    : text_(text),
      number_(to_single(base::read_real(text))),
      numeric_(!text.empty() && isnumstart(text.front())) {}

value_text value_text::of_integer(std::int64_t number) {
    if (number < -largest_exact_whole || number > largest_exact_whole) {
        return value_text(std::to_string(number));
    }
    return value_text(static_cast<int>(number));
}

std::int64_t value_text::integer() const {
    return whole_ ? static_cast<std::int64_t>(number_) : base::read_integer(text_);
}

value_text value_text::with_decimals(float number) {
    constexpr int decimals = 6;
    constexpr int longest = std::numeric_limits<float>::max_exponent10 + decimals + 3;
    std::array<char, longest> digits;
    char* const end =
        std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, decimals).ptr;
    // What six decimals cannot hold is lost, so the number is read back from the text.
    return value_text(trimnum({digits.begin(), end}));
}

void value_text::write_digits() const {
    text_ = std::to_string(integer());
}

}  // namespace kelvora::engine
