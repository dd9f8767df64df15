#pragma once

#include "platform/machine.h"

namespace kelvora::klve {

/// The editor: `klve FILE [LINE]`, where LINE is shown at the top of the screen.
int run(platform::machine& pc, const platform::arguments& args);

}  // namespace kelvora::klve
