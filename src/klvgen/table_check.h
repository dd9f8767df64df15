#pragma once

#include <vector>

#include "klvgen/example_table.h"
#include "klvgen/warning.h"

namespace kelvora::klvgen {

/// Throws a failure, naming the attribute or the example at fault, unless the table gives a rule
/// base that klv can read. Returns a warning for each example with fewer cells than attributes,
/// whose conclusion is then not the goal.
std::vector<warning> check_table(const example_table& table);

}  // namespace kelvora::klvgen
