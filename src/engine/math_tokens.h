#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/message_table.h"

namespace kelvora::engine {

enum class math_kind : std::uint8_t {
    number,
    name,
    open,
    close,
    add,
    subtract,
    multiply,
    divide,
    // The functions, in the order of their names in the message file.
    abs,
    acos,
    asin,
    atan,
    cos,
    exp,
    log,
    sin,
    sqrt,
    tan,
};

constexpr bool is_function(math_kind kind) {
    return kind >= math_kind::abs;
}

struct math_token {
    math_kind kind = math_kind::number;
    std::string_view text;
};

/// Splits an arithmetic text that has no white space. A minus sign at the start or after '(' comes
/// as a subtraction from 0. A number or a name runs up to the next operator or parenthesis.
std::vector<math_token> mathtokens(std::string_view text, const message_table& msgtab);

/// Whether `c` is an operator or a parenthesis.
bool is_math_sign(char c);

}  // namespace kelvora::engine
