// The statements that the inference runs itself: assignments, FIND and loops.

#include <limits>

#include "base/numbers.h"
#include "engine/evaluation.h"
#include "engine/executor.h"
#include "engine/inference.h"

namespace kelvora::engine {

void inference::runlist(const rule& owner, std::span<const stmt> list, int cf) {
    if (owner.explain.present()) executor_->files().report(owner.explain);
    const stmt* const end = list.data() + list.size();
    for (const stmt* next = list.data(); next != end;) {
        host_->objects.pollobjs();
        line_ = next->line;
        next = run_statement(owner, *next, cf) + 1;
    }
}

/// Returns the statement after which the list goes on.
const stmt* inference::run_statement(const rule& owner, const stmt& statement, int cf) {
    switch (statement.opcode) {
    case OP_ASSIGN: run_assignment(owner, statement, cf); break;
    case OP_FIND:
        if (statement.op1.is_indirect()) {
            backchain(kb_.variables.resolveat(statement.op1));
        } else {
            backchain(kb_.variables.findormakevar(statement.op1), statement.op1);
        }
        if (owner.explain.present()) executor_->files().report(owner.explain);
        break;
    case OP_FOR:
        assignval(kb_.variables.findormakevar_at(statement.op1),
                  kb_.variables.resolveat(statement.op2));
        break;
    case OP_WHILETRUE:
        if (evalcond(kb_, statement.cond)) break;
        if (!statement.partner) kb_.fail("Missing END statement for WHILETRUE", statement.line);
        return statement.partner;
    case OP_END:
        if (!statement.partner) kb_.fail(kb_.msgtab[msg::end_without_loop], statement.line);
        if (!repeats(*statement.partner)) break;
        if (waits_for_the_user(statement)) host_->objects.await_input();
        return statement.partner;
    default: executor_->execstmt(statement);
    }
    return &statement;
}

void inference::run_assignment(const rule& owner, const stmt& assignment, int rule_cf) {
    variable_store& variables = kb_.variables;
    const int cf = stmtcf(variables, assignment) * rule_cf / certain;
    const word written = assignment.op2;

    if (assignment.kind == VK_PLAIN) {
        store(variables.findormakevar(assignment.op1), written.value(), written, cf, &owner);
    } else if (assignment.kind == VK_MATH) {
        const value_text result = evalmath(kb_, *assignment.formula, assignment.line);
        store(variables.findormakevar(assignment.op1), result, written, cf, &owner);
    } else if (const valnode* const source = indirect_value(variables, assignment.kind, written);
               source && !source->text().empty()) {
        const value_text copied = source->value;
        const std::optional<value_text> result = result_of_data(copied);
        store(variables.findormakevar(assignment.op1), result ? *result : copied, copied.text(), cf,
              &owner);
    }

    if (host_->user.traceon()) {
        host_->user.traceline(tracedepth_, kb_.msgtab.format(msg::trace_assignment, written, cf));
    }
}

/// At the END of a loop: whether its body runs again.
bool inference::repeats(const stmt& loop_head) {
    switch (loop_head.opcode) {
    case OP_WHILETRUE: return evalcond(kb_, loop_head.cond);
    case OP_FOR: return step_counter(loop_head);
    default: return kb_.variables.first_value(loop_head.op1) != nullptr;
    }
}

/// An empty WHILETRUE loop is how a rule base keeps a panel of display objects open. A round of it
/// changes nothing, since a condition only tests values and seeks none: only a key or a click,
/// dealt with by the poll, can end it.
bool inference::waits_for_the_user(const stmt& loop_end) {
    const stmt& head = *loop_end.partner;
    return head.opcode == OP_WHILETRUE && &head + 1 == &loop_end;
}

/// The step is no assignment: nothing is redrawn or shown, and no WHENEVER rule fires.
bool inference::step_counter(const stmt& for_head) {
    variable* const counter = kb_.variables.findvar_at(for_head.op1);
    if (!first_value(counter)) return false;

    const std::int64_t count = counter->values.front().value.integer();
    if (count == std::numeric_limits<std::int64_t>::max()) return false;
    counter->values.rewrite_front(value_text::of_integer(count + 1));
    return count < base::read_integer(kb_.variables.resolveat(for_head.op3));
}

}  // namespace kelvora::engine
