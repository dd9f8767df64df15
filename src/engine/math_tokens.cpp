/*
 * Cuts an arithmetic text into tokens from left to right. first_token picks sign, number or name
 * by the first character, and mathtokens drops what it took until nothing is left. Apart from an
 * inserted "0", the token texts are views into the caller's text, which has to outlive them.
 */
#include "engine/math_tokens.h"

#include "base/numbers.h"

namespace kelvora::engine {
namespace {

/// In the order of their kinds.
constexpr std::string_view signs = "()+-*/";
// Covers abs to tan, so math_kind and the message lines from abs_word on must list the same
// functions in the same order.
constexpr int function_count = 10;

// Counts on in the enum: '-' is at index 3 of signs, and open + 3 is subtract.
math_kind nth_after(math_kind first, std::size_t count) {
    return static_cast<math_kind>(static_cast<std::size_t>(first) + count);
}

math_kind kind_of_word(std::string_view text, const message_table& msgtab) {
    for (int i = 0; i < function_count; ++i) {
        if (msgtab.is(text, msg::abs_word + i)) return nth_after(math_kind::abs, i);
    }
    return math_kind::name;
}

// The text must not be empty. The token takes at least one character, so the loop in mathtokens
// ends.
math_token first_token(std::string_view text, const message_table& msgtab) {
    if (is_math_sign(text.front())) {
        return {nth_after(math_kind::open, signs.find(text.front())), text.substr(0, 1)};
    }
    if (base::is_digit(text.front()) || text.front() == '.') {
        // The sign of an exponent belongs to the number.
        const std::size_t end = text.find_first_of(signs, base::real_prefix(text).length);
        return {math_kind::number, text.substr(0, end)};
    }
    const std::string_view name = text.substr(0, text.find_first_of(signs));
    return {kind_of_word(name, msgtab), name};
}

}  // namespace

bool is_math_sign(char c) {
    return signs.find(c) != std::string_view::npos;
}

std::vector<math_token> mathtokens(std::string_view text, const message_table& msgtab) {
    std::vector<math_token> tokens;
    while (!text.empty()) {
        const math_token token = first_token(text, msgtab);
        const bool sign_allowed = tokens.empty() || tokens.back().kind == math_kind::open;
        // -3*(-2) comes out as 0 - 3 * ( 0 - 2 ).
        if (token.kind == math_kind::subtract && sign_allowed) {
            tokens.push_back({math_kind::number, "0"});
        }
        tokens.push_back(token);
        text.remove_prefix(token.text.size());
    }
    return tokens;
}

}  // namespace kelvora::engine
