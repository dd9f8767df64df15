/*
 * Works out how certain premises and assignments are from the values that variables hold at the
 * moment. evalcond takes premises in OR groups until one group falls short, and calls testpremise
 * for each, which finds the right-hand side, be it plain, computed or indirect, and hands it to
 * test_against. A variable that doesn't exist is treated like one with no values.
 */
#include "engine/evaluation.h"

#include <algorithm>

#include "engine/expression.h"

namespace kelvora::engine {
namespace {

int test_unknown(const variable* tested, comparison op) {
    const valnode* const first = first_value(tested);
    if (op == comparison::equal) return first ? 0 : certain;
    return op == comparison::not_equal && first ? first->cf : 0;
}

/// "<>" compares texts, so 5.0 differs from 5 although it also equals it.
int test_differs(const variable* tested, const value_text& other) {
    if (!first_value(tested)) return certain;
    for (const valnode& node : tested->values) {
        if (node.value.same_text(other)) return 0;
    }
    // With red at 80 and blue at 60, "<> green" gives 60, the last value's certainty, and "<> red"
    // gives 0.
    return tested->values.back().cf;
}

bool satisfies(const value_text& value, comparison op, const value_text& other) {
    if (value.is_numeric() && other.is_numeric()) return holds(value.number(), op, other.number());
    return op == comparison::equal && value.same_text(other);
}

int test_against(const variable* tested, comparison op, const value_text& other) {
    if (op == comparison::not_equal) return test_differs(tested, other);
    if (!tested) return 0;
    for (const valnode& node : tested->values) {
        // The first match decides, even if a later one is more certain: with 3 at 40 and 7 at 90,
        // "> 2" gives 40.
        if (satisfies(node.value, op, other)) return node.cf;
    }
    return 0;
}

}  // namespace

value_text evalmath(knowledge_base& kb, const expression& formula, std::uint32_t line) {
    if (const auto problem = formula.error()) kb.fail(kb.msgtab[*problem], line);
    return formula.evaluate(kb.variables);
}

const valnode* indirect_value(variable_store& variables, value_kind kind, word name) {
    const valnode* const first = variables.first_value(name);
    if (kind != VK_INDIRECT2 || !first) return first;
    // If `which` holds "colour" and `colour` holds "red", "(which)" gives colour and "(@which)"
    // gives red.
    return first->text().empty() ? nullptr : variables.first_value(first->text());
}

int testpremise(knowledge_base& kb, const premise& test) {
    const variable* const tested = kb.variables.findvar(test.varname);
    if (test.tests_unknown) return test_unknown(tested, test.op);
    if (test.kind == VK_PLAIN) return test_against(tested, test.op, test.value.value());
    if (test.kind == VK_MATH) {
        return test_against(tested, test.op, evalmath(kb, *test.formula, test.line));
    }
    if (const valnode* const other = indirect_value(kb.variables, test.kind, test.value)) {
        return test_against(tested, test.op, other->value);
    }
    return test_against(tested, test.op, value_text());
}

bool evalcond(knowledge_base& kb, std::span<const premise> premises) {
    int group_best = 0;
    for (const premise& test : premises) {
        group_best = std::max(group_best, testpremise(kb, test));
        if (test.or_follows) continue;
        // With a threshold of 60, certainties of 40 OR 70 pass as 70, while a group of 40 alone
        // ends the test with the premises after it untried.
        if (group_best < kb.options.truthmin) return false;
        group_best = 0;
    }
    return true;
}

int stmtcf(variable_store& variables, const stmt& assignment) {
    if (!assignment.op3.present()) return assignment.cf;
    const valnode* const first = variables.first_value(assignment.op3);
    if (!first) return certain;
    const std::int64_t stated = first->value.integer();
    // Checked at 64 bits, before the cast to int could turn a large number into one within range.
    return is_cf(stated) ? static_cast<int>(stated) : certain;
}

}  // namespace kelvora::engine
