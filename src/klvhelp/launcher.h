#pragma once

#include "platform/machine.h"

namespace kelvora::klvhelp {

/// helpstart [TOPIC]
///
/// Starts the help viewer, asking for the disk in drive B when there is no viewer at hand.
int run_launcher(platform::machine& pc, const platform::arguments& args);

}  // namespace kelvora::klvhelp
