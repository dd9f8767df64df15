#pragma once

#include <string>

#include "klvhelp/packer/manual.h"

namespace kelvora::klvhelp {

/// The bytes of the help file, its topics in the order of their names. A topic over a limit of the
/// format, a name used twice and a related name that is no topic are fatal errors.
std::string pack(const manual& chapters);

}  // namespace kelvora::klvhelp
