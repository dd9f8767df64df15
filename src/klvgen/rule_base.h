#pragma once

#include <string>
#include <vector>

#include "klvgen/example_table.h"
#include "klvgen/warning.h"

namespace kelvora::klvgen {

struct rule_base {
    std::string text;
    /// One for each choice list that had no room for all the values of its attribute.
    std::vector<warning> warnings;
};

/// An ACTIONS block that finds and shows the goal, a rule for each example, and a question for each
/// other attribute. The table must have passed check_table.
rule_base write_rule_base(const example_table& table);

}  // namespace kelvora::klvgen
