#pragma once

// The trace viewer: draws the trace file that its argument names as a tree.

#include "platform/machine.h"

namespace kelvora::klvtree {

/// `klvtree`, for the CGA.
int run_cga(platform::machine& pc, const platform::arguments& args);

/// `klvtreeh`, for the Hercules card.
int run_hercules(platform::machine& pc, const platform::arguments& args);

}  // namespace kelvora::klvtree
