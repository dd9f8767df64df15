#pragma once

#include "klvgen/example_table.h"

namespace kelvora::klvgen {

/// Throws a failure, naming the attribute or the example at fault, unless the table gives a rule
/// base that klv can read.
void check_table(const example_table& table);

}  // namespace kelvora::klvgen
