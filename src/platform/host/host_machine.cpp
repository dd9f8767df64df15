/*
 * Builds the console, files, program runner and printer for the host and hands them to run_program
 * as one machine, each made before those that are given it.
 */
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "platform/host/host_file_system.h"
#include "platform/host/host_runner.h"
#include "platform/host/pipe_device.h"
#include "platform/host/terminal_device.h"
#include "platform/machine.h"

namespace kelvora::platform {
namespace {

std::unique_ptr<console_device> host_console() {
    // Both ends must be terminals; with either one redirected, the plain pipe device serves.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return std::make_unique<pipe_device>();
    // Any value that is not empty counts, even "0".
    const bool monochrome = !environment("NO_COLOR").empty();
    return std::make_unique<terminal_device>(monochrome);
}

std::string printer_name() {
    const std::string chosen = environment("KLV_PRINTER");
    return chosen.empty() ? std::string(printer::default_name) : chosen;
}

}  // namespace

int run_on_host(std::string_view name, const program& entry, int argc, char** argv) {
    // A write that cannot be done is to fail where it stands, so that it can be taken back.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const auto device = host_console();
    console user(*device);
    host_file_system files;
    host_runner programs(files, user);
    printer lpt1(files, printer_name());
    machine pc{user, files, programs, lpt1, std::cout, std::cerr};
    // Skips the program's own name; with an argc of 0 the range is empty rather than starting past
    // its end.
    return run_program(name, entry, pc, arguments(argv + std::min(argc, 1), argv + argc));
}

}  // namespace kelvora::platform
