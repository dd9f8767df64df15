#pragma once

#include "platform/machine.h"

namespace kelvora::klvgen {

/// `klvgen Text|Worksht|Database TABLE RULE-BASE`: writes a rule base with one rule for each
/// example of the table. A failure leaves an existing rule base as it was.
int run(platform::machine& pc, const platform::arguments& args);

}  // namespace kelvora::klvgen
