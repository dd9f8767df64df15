#pragma once

#include "klvhelp/help_file.h"
#include "platform/printer.h"

namespace kelvora::klvhelp {

/// Prints a topic on numbered pages. A printer that is not ready is a fatal error.
void PrintTopic(platform::printer& printer, const topic& printed);

}  // namespace kelvora::klvhelp
