/*
 * Puts rules, findings and values into lines of text and writes them to the desk's windows. The
 * inline show methods of the class decide first whether runtime mode or, for rules and values, a
 * hidden flag keeps something off the screen, and only then call the write methods here.
 * write_trying goes on to showrule, which makes the same test again because it is public and can
 * be called by itself. showvalues takes another path: it clears the desk and says its lines there.
 */
#include "shell/search_display.h"

namespace kelvora::shell {
namespace {

constexpr std::size_t longest_value_shown = 41;

// Only the first 41 characters of a value are shown. Cutting from position 0 is valid for an empty
// or shorter text too.
std::string premise_line(const engine::premise& test) {
    return base::format("%s %s %s %s\r", test.varname, spelling(test.op),
                        test.value.text().substr(0, longest_value_shown), test.conn);
}

/// `literal_cf` is the format for a certainty that is no variable.
std::string assignment_line(const engine::stmt& step, const message_table& messages,
                            msg literal_cf) {
    // A certainty in op3 wins over the number in cf. The caller's format matters only for the
    // number, so a variable certainty reads the same after THEN and after ELSE.
    const std::string certainty = step.op3.present()
                                      ? messages.format(msg::rule_cf_variable, step.op3)
                                      : messages.format(literal_cf, step.cf);
    // Unlike a premise line, this format has no '\r' of its own: whatever follows the value comes
    // from the message.
    return base::format("%s = %s%s", step.op1, step.op2.text().substr(0, longest_value_shown),
                        certainty);
}

}  // namespace

void search_display::showrule(const engine::rule& shown, window_number window, attribute attr) {
    if (desk_.runtimemode() || shown.hidden) return;
    const auto write = [&](std::string_view text) { desk_.stack().winputs(window, text, attr); };

    write(shown.kind == engine::RT_WHENEVER ? base::format("WHENEVER %s IF\r", shown.name)
                                            : messages_.format(msg::rule_heading, shown.name));
    slowpause();
    for (const engine::premise& test : shown.premises) {
        write(premise_line(test));
        slowpause();
    }

    write(messages_[msg::rule_then]);
    slowpause();
    // The pause comes after each step here, even one that is no assignment and so shows nothing.
    // The ELSE part is written in one go, with a single pause at its end.
    for (const engine::stmt& step : shown.conclist) {
        if (step.opcode == engine::OP_ASSIGN) write(assignment_line(step, messages_, msg::rule_cf));
        slowpause();
    }

    if (shown.altlist.empty()) return;
    write(messages_[msg::rule_else]);
    for (const engine::stmt& step : shown.altlist) {
        if (step.opcode != engine::OP_ASSIGN) continue;
        write(assignment_line(step, messages_, msg::rule_else_cf));
    }
    slowpause();
}

void search_display::showvalues(std::string_view name, const engine::variable* holder) {
    desk_.clear();
    desk_.say(base::format("%s:", name));
    // The test for null must come first. Values that are present are still not listed while the
    // state is not_sought.
    if (!holder || holder->values.empty() || holder->state == engine::search_state::not_sought) {
        desk_.say(messages_[msg::no_values]);
        return;
    }
    for (const engine::valnode& node : holder->values) {
        desk_.say(messages_.format(msg::value_line, node.text(), node.cf));
    }
}

void search_display::write_finding(std::string_view name) {
    // A name with a dot in it is not announced, but showfinding still pauses for it.
    if (name.find('.') != std::string_view::npos) return;
    desk_.stack().winputs(desk_.rulewin(), messages_.format(msg::finding, name), desk::ruleattr);
}

void search_display::write_trying(const engine::rule& tried) {
    desk_.stack().winputs(desk_.rulewin(),
                          base::format("%s%s\r", messages_[msg::trying_rule], tried.name),
                          desk::ruleattr);
    showrule(tried, desk_.rulewin(), desk::ruleattr);
}

void search_display::write_result(std::string_view name, std::string_view value, int cf) {
    desk_.stack().winputs(desk_.resultwin(), messages_.format(msg::result, name, value, cf),
                          desk::resultattr);
}

}  // namespace kelvora::shell
