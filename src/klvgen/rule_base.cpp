/*
 * Writes a checked table as the text of a rule base, appending the actions, the rules and the
 * questions to one string in that order. The last attribute is the goal: it is what the actions
 * find, and it gets no question. The code takes from check_table that there are attributes, and
 * that each row has a condition and a conclusion and no more cells than there are attributes.
 */
#include "klvgen/rule_base.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/format.h"

namespace kelvora::klvgen {
namespace {

constexpr std::size_t most_choices = 15;

std::string actions_block(std::string_view goal) {
    return base::format("ACTIONS\n\tFIND %s\n", goal) +
           base::format("\tDISPLAY \"The value of %s is {%s}\";\n\n", goal, goal);
}

// Cells pair with names by column, and the last cell is the conclusion even in a short row. With
// the attributes Colour, Size, Buy, the row "red small" gives IF Colour=red THEN Size=small. Rules
// are numbered from 0.
std::string rule(const example_table& table, std::size_t row) {
    const std::vector<std::string>& cells = table.examples()[row].cells;
    const auto cellcond = [&](std::size_t col) { return table.attrname()[col] + '=' + cells[col]; };
    const std::size_t condcount = cells.size() - 1;

    std::string conditions;
    for (std::size_t col = 0; col < condcount; ++col) {
        // Skipping before the separator is added keeps " AND" strictly between conditions,
        // whichever cells are empty.
        if (cells[col].empty()) continue;
        if (!conditions.empty()) conditions += " AND\n\t";
        conditions += cellcond(col);
    }
    return base::format("RULE %d\nIF\t%s\nTHEN\t%s;\n\n", row, conditions, cellcond(condcount));
}

void add_question(rule_base& result, const example_table& table, std::size_t col) {
    const std::string& name = table.attrname()[col];
    const std::vector<std::string_view> values = table.attrvalue(col);
    result.text += base::format("ASK %s: \"What is the value of %s?\";\n", name, name);
    // An attribute whose first value begins with a digit gets a question without choices.
    // attrvalue leaves out empty texts, so there is a first character to test.
    if (values.empty() || base::is_digit(values.front().front())) return;

    // Values stand in the order in which they were first met, so the later ones are dropped: of
    // 17, the first 15 stay and the warning counts 2.
    const std::size_t kept = std::min(values.size(), most_choices);
    std::string choices(values.front());
    for (std::size_t i = 1; i < kept; ++i) choices += base::format(",%s", values[i]);
    result.text += base::format("CHOICES %s: %s;\n\n", name, choices);
    if (const std::size_t dropped = values.size() - kept; dropped > 0) {
        const std::string_view left_out = dropped == 1
                                              ? "%d value of %s is left out of its %d choices"
                                              : "%d values of %s are left out of its %d choices";
        result.warnings.push_back({table.location(), base::format(left_out, dropped, name, kept)});
    }
}

}  // namespace

rule_base write_rule_base(const example_table& table) {
    rule_base result{.text = actions_block(table.attrname().back())};
    for (std::size_t row = 0; row < table.rowcount(); ++row) result.text += rule(table, row);
    for (std::size_t col = 0; col + 1 < table.attrcount(); ++col) {
        add_question(result, table, col);
    }
    return result;
}

}  // namespace kelvora::klvgen
