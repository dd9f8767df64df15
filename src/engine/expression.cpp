/*
 * Compiles arithmetic text into a flat list of steps and runs that list against the current values
 * of the variables. The constructor strips blanks, cuts the text into tokens and gives them to the
 * compiler; a mistake ends up in error_ instead of escaping as an exception. of_data wraps the
 * constructor for text that may not be arithmetic at all, and tests it first. A step refers only
 * to steps before it, so evaluate needs just one pass.
 */
#include "engine/expression.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "base/numbers.h"
#include "base/text.h"

namespace kelvora::engine {
namespace {

std::string stripblanks(std::string_view text) {
    std::string stripped(text);
    std::erase_if(stripped, base::is_space);
    return stripped;
}

/// Whether removing the blanks would run two numbers or names together, as in "(555 1234)".
bool has_blank_between_operands(std::string_view text) {
    const std::vector<std::string_view> pieces = base::split(text);
    // Both sides of a gap must be something other than a sign: "5 + 3" has a sign at each gap and
    // passes, while "555 1234" would become 5551234.
    return std::ranges::adjacent_find(pieces, [](std::string_view a, std::string_view b) {
               return !is_math_sign(a.back()) && !is_math_sign(b.front());
           }) != pieces.end();
}

bool is_sound(std::span<const math_token> tokens, variable_store& variables) {
    std::size_t depth = 0;
    for (const math_token& token : tokens) {
        if (token.kind == math_kind::open) ++depth;
        if (token.kind == math_kind::close && depth-- == 0) return false;
        if (token.kind == math_kind::number && !base::parse_real(token.text)) return false;
        if (token.kind == math_kind::name && !variables.findvar(token.text)) return false;
    }
    return depth == 0;
}

// Division by zero, and a logarithm of zero or less, give 0, so the steps that follow have a
// number to work with. The functions ignore y.
double calculate(math_kind kind, double x, double y) {
    switch (kind) {
    case math_kind::add: return x + y;
    case math_kind::subtract: return x - y;
    case math_kind::multiply: return x * y;
    case math_kind::divide: return y == 0 ? 0 : x / y;
    case math_kind::abs: return std::abs(x);
    case math_kind::acos: return std::acos(x);
    case math_kind::asin: return std::asin(x);
    case math_kind::atan: return std::atan(x);
    case math_kind::cos: return std::cos(x);
    case math_kind::exp: return std::exp(x);
    case math_kind::log: return x > 0 ? std::log(x) : 0;
    case math_kind::sin: return std::sin(x);
    case math_kind::sqrt: return std::sqrt(x);
    case math_kind::tan: return std::tan(x);
    default: return 0;
    }
}

}  // namespace

/// Turns tokens into steps. What stands between a pair of parentheses is reduced to one operand as
/// soon as the pair closes, so nothing recurses.
class expression::compiler {
public:
    /// Ends the compilation.
    struct malformed {
        msg problem;
    };

    compiler(std::vector<mathnode>& steps, variable_store& variables)
        : steps_(steps), variables_(variables) {}

    /// Returns the step that gives the result.
    std::uint32_t compile(std::span<const math_token> tokens) {
        // For "2*(3+4)" steps 0 to 2 hold 2, 3 and 4, the ")" adds step 3 for 3+4, and the last
        // reduction adds step 4, which multiplies steps 0 and 3.
        for (const math_token& token : tokens) take(token);
        return reduce_innermost().step;
    }

private:
    /// An operator or a function, or, as a number, an operand that `step` gives.
    struct item {
        math_kind kind = math_kind::number;
        std::uint32_t step = 0;

        bool is_operand() const { return kind == math_kind::number; }
    };

    void take(const math_token& token) {
        switch (token.kind) {
        case math_kind::open: group_starts_.push_back(pending_.size()); break;
        case math_kind::close:
            // Without an open group reduce_innermost would start at 0 and swallow all that is
            // pending, so a stray ")" has to be caught here.
            if (group_starts_.empty()) throw malformed{msg::math_operator};
            pending_.push_back(reduce_innermost());
            break;
        case math_kind::number:
            pending_.push_back(emit({.value = to_single(base::read_real(token.text))}));
            break;
        case math_kind::name:
            pending_.push_back(emit({.kind = token.kind, .name = variables_.intern(token.text)}));
            break;
        default: pending_.push_back({.kind = token.kind});
        }
    }

    item reduce_innermost() {
        const std::size_t start = group_starts_.empty() ? 0 : group_starts_.back();
        if (!group_starts_.empty()) group_starts_.pop_back();
        // The span looks into pending_, so nothing in the reduction may add to that vector; new
        // steps go to steps_ instead.
        const item result = reduceaddsub(reducemuldiv(std::span(pending_).subspan(start)));
        pending_.resize(start);
        return result;
    }

    /// Returns the terms, with a + or a - between each two.
    std::vector<item> reducemuldiv(std::span<const item> rest) {
        std::vector<item> terms = {take_operand(rest)};
        while (!rest.empty()) {
            const item sign = take_item(rest);
            const item right = take_operand(rest);
            if (!terms.back().is_operand()) throw malformed{msg::math_left_operand};
            if (!right.is_operand()) throw malformed{msg::math_right_operand};

            // Products are combined at once and sums wait: "2+3*4-5" leaves 2, +, 12, -, 5 as
            // terms, which reduceaddsub takes from the left as 14 and then 9.
            if (sign.kind == math_kind::multiply || sign.kind == math_kind::divide) {
                terms.back() = combine(terms.back(), sign, right);
            } else if (sign.kind == math_kind::add || sign.kind == math_kind::subtract) {
                terms.insert(terms.end(), {sign, right});
            } else {
                throw malformed{msg::math_operator};
            }
        }
        return terms;
    }

    item reduceaddsub(const std::vector<item>& terms) {
        item sum = terms.front();
        if (!sum.is_operand()) throw malformed{msg::math_first_operand};
        for (std::size_t i = 1; i < terms.size(); i += 2)
            sum = combine(sum, terms[i], terms[i + 1]);
        return sum;
    }

    /// The next item, with a function applied to the operand after it.
    item take_operand(std::span<const item>& rest) {
        const item first = take_item(rest);
        // A function takes just the next operand, so a square root before "(9)+1" applies to 9
        // alone, the parentheses having been reduced already. With no operand after it, it is
        // returned as it is and fails the callers' operand checks.
        if (!is_function(first.kind) || rest.empty() || !rest.front().is_operand()) return first;
        return emit({.kind = first.kind, .left = take_item(rest).step});
    }

    static item take_item(std::span<const item>& rest) {
        // Running out gives an item that is neither an operand nor a sign, so the callers report a
        // missing operand, as in "2+" or "()", without a test of their own.
        if (rest.empty()) return {.kind = math_kind::close};
        const item first = rest.front();
        rest = rest.subspan(1);
        return first;
    }

    item combine(item left, item sign, item right) {
        return emit({.kind = sign.kind, .left = left.step, .right = right.step});
    }

    item emit(const mathnode& step) {
        steps_.push_back(step);
        return {.step = static_cast<std::uint32_t>(steps_.size() - 1)};
    }

    std::vector<mathnode>& steps_;
    variable_store& variables_;
    std::vector<item> pending_;
    /// For each parenthesis still open, where its items begin in `pending_`.
    std::vector<std::size_t> group_starts_;
};

expression::expression(std::string_view text, const message_table& msgtab,
                       variable_store& variables) {
    try {
        result_ = compiler(steps_, variables).compile(mathtokens(stripblanks(text), msgtab));
    } catch (const compiler::malformed& mistake) {
        error_ = mistake.problem;
    }
}

std::optional<expression> expression::of_data(std::string_view text, const message_table& msgtab,
                                              variable_store& variables) {
    // Has to look at the raw text, since the gaps are gone after stripblanks.
    if (has_blank_between_operands(text)) return std::nullopt;
    // This has to come before the constructor, which interns each name it meets.
    if (!is_sound(mathtokens(stripblanks(text), msgtab), variables)) return std::nullopt;
    expression compiled(text, msgtab, variables);
    if (compiled.error()) return std::nullopt;
    return compiled;
}

value_text expression::evaluate(variable_store& variables) const {
    // Results are written into the steps themselves although the method is const, so two threads
    // must not evaluate one expression at once.
    for (const mathnode& step : steps_) {
        if (step.kind == math_kind::name) {
            const valnode* const first = variables.first_value(step.name);
            // A variable without a value counts as 0.
            step.value = first ? first->value.number() : 0;
        } else if (step.kind != math_kind::number) {
            // Each result goes through to_single before a later step uses it. A function's step
            // sets no right operand, and calculate ignores what is read for it.
            step.value =
                to_single(calculate(step.kind, steps_[step.left].value, steps_[step.right].value));
        }
    }
    return value_text::of_real(steps_[result_].value);
}

}  // namespace kelvora::engine
