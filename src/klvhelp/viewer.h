#pragma once

#include "platform/machine.h"

namespace kelvora::klvhelp {

/// klvhelp [DRIVE or L [TOPIC [BASE NAME]]]
///
/// Opens the topic whose name begins with TOPIC, or else the index. With L, leaving that topic
/// ends the program. The help file is BASE NAME.CHP, by default KLVHELP.CHP.
int run(platform::machine& pc, const platform::arguments& args);

}  // namespace kelvora::klvhelp
