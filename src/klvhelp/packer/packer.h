#pragma once

#include "platform/machine.h"

namespace kelvora::klvhelp {

/// helppack OUTPUT CHAPTER...
///
/// The build's tool that makes a help file of the help text, or a page of Markdown when the name
/// of the output ends in ".md".
int run_packer(platform::machine& pc, const platform::arguments& args);

}  // namespace kelvora::klvhelp
