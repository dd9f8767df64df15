#pragma once

// A rule base in memory. The records belong to the knowledge base and last until its next load.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/certainty.h"
#include "engine/opcodes.h"
#include "engine/word.h"

namespace kelvora::engine {

class expression;

/// How the value of a premise or an assignment is written.
enum value_kind : std::uint8_t {
    VK_MATH = 0,        ///< (a + 2), kept with its parentheses
    VK_PLAIN = 1,       ///< a word that stands for itself
    VK_INDIRECT = 2,    ///< (a), kept as "a": the first value of a
    VK_INDIRECT2 = 27,  ///< (@a), kept as "a": the first value of the variable that a names
};

enum class comparison : std::uint8_t { equal, less, greater, less_equal, greater_equal, not_equal };

constexpr std::string_view spelling(comparison op) {
    constexpr std::string_view spellings[] = {"=", "<", ">", "<=", ">=", "<>"};
    return spellings[static_cast<int>(op)];
}

/// Compares two numbers.
template <typename Number>
constexpr bool holds(Number left, comparison op, Number right) {
    switch (op) {
    case comparison::equal: return left == right;
    case comparison::less: return left < right;
    case comparison::greater: return left > right;
    case comparison::less_equal: return left <= right;
    case comparison::greater_equal: return left >= right;
    case comparison::not_equal: return left != right;
    }
    return false;
}

/// One test of a rule, a WHILETRUE loop or a database read.
struct premise {
    word varname;
    word value;
    /// The connective that follows it, as written; absent after the last premise.
    word conn;
    /// `value` compiled, for VK_MATH.
    const expression* formula = nullptr;
    std::uint32_t line = 0;
    comparison op = comparison::equal;
    value_kind kind = VK_PLAIN;
    /// `conn` is the OR word: the next premise is an alternative to this one.
    bool or_follows = false;
    /// `value` is the word for "unknown".
    bool tests_unknown = false;
};

/// One statement. An assignment gives `op1` the value `op2`, with the certainty `cf` or, if `op3`
/// is present, the certainty that the variable `op3` holds.
struct stmt {
    op_code opcode = OP_ASSIGN;
    value_kind kind = VK_PLAIN;
    std::int16_t cf = certain;
    /// Where it begins in the rule base.
    std::uint32_t line = 0;
    word op1, op2, op3, op4, op5, op6;
    std::span<const premise> cond;
    /// `op2` compiled, for VK_MATH.
    const expression* formula = nullptr;
    /// The other end of a loop, in the same list: for a loop head the first END after it, for an
    /// END the last loop head before it. Null if there is none.
    const stmt* partner = nullptr;
};

enum rule_kind : std::uint8_t { RT_RULE = 0, RT_WHENEVER = 1, RT_ACTIONS = 2 };

/// A rule, a WHENEVER rule or the ACTIONS block.
struct rule {
    /// The ACTIONS block is named like the rule-base file.
    std::string_view name;
    rule_kind kind = RT_RULE;
    /// Not shown to the user. True of the ACTIONS block.
    bool hidden = false;
    std::span<const premise> premises;
    /// Runs when the premises hold.
    std::span<const stmt> conclist;
    /// Runs when they do not.
    std::span<const stmt> altlist;
    /// May be absent.
    word explain;
};

}  // namespace kelvora::engine
