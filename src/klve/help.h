#pragma once

#include "platform/file_system.h"
#include "platform/program_runner.h"

namespace kelvora::klve {

/// Runs the help program and waits for it. It is sought in the current directory, in the
/// installation and along PATH. Throws a command_error when it is not found or does not start.
void runhelp(platform::file_system& files, platform::program_runner& programs);

}  // namespace kelvora::klve
