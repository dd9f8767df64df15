#pragma once

#include <string>

#include "base/errors.h"

namespace kelvora::klvgen {

/// Something in the table that the rule base follows, though the user may not have meant it. It is
/// told on standard error once the rule base has been written.
struct warning {
    base::source_location where;
    std::string text;
};

}  // namespace kelvora::klvgen
