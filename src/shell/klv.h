#pragma once

#include "platform/machine.h"

namespace kelvora::shell {

/// klv RULE-BASE [DATA-DIRECTORY]. Ends with 0, with 10 after CHAINKB, or with 1 after a failure.
int run(platform::machine& pc, const platform::arguments& args);

}  // namespace kelvora::shell
