#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math_tokens.h"
#include "engine/message_table.h"
#include "engine/variable_store.h"

namespace kelvora::engine {

/// An arithmetic text, compiled. Functions bind first, then * and /, then + and -, each from left
/// to right. A name stands for the number that its variable's first value begins with, or 0.
/// Every step is rounded to single precision, and gives 0 where mathematics gives nothing.
class expression {
public:
    expression(std::string_view text, const message_table& msgtab, variable_store& variables);

    /// For a text that came as data and may be anything, "(555) 123-4567" or "(deceased)": nothing
    /// unless it is well formed throughout and each of its names is a variable.
    static std::optional<expression> of_data(std::string_view text, const message_table& msgtab,
                                             variable_store& variables);

    /// What is wrong with a malformed text. Such a text must not be evaluated.
    std::optional<msg> error() const { return error_; }

    value_text evaluate(variable_store& variables) const;

private:
    class compiler;

    /// One step of the calculation. Its operands are the results of earlier steps.
    struct mathnode {
        math_kind kind = math_kind::number;
        std::uint32_t left = 0;
        std::uint32_t right = 0;
        /// Fixed for a number, and otherwise left by the latest evaluation.
        mutable float value = 0;
        word name;
    };

    std::vector<mathnode> steps_;
    std::uint32_t result_ = 0;
    std::optional<msg> error_;
};

}  // namespace kelvora::engine
