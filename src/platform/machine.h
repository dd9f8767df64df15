#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/printer.h"
#include "platform/program_runner.h"

namespace kelvora::platform {

/// The PC as a program's top-level function gets it. That function hands each of its objects the
/// pieces that it needs, not the whole.
struct machine {
    platform::console& console;
    file_system& files;
    program_runner& programs;
    platform::printer& printer;
    /// Standard output and standard error, for programs that do not use the screen.
    std::ostream& out;
    std::ostream& err;
};

/// The command line after the program's own name.
using arguments = std::vector<std::string>;

/// A program: returns its exit code, or throws base::fatal_error or base::program_exit.
using program = std::function<int(machine&, const arguments&)>;

/// Runs a program to its end, gives the terminal back, and returns the exit code. A failure
/// leaves "name: file:line: what is wrong" on standard error.
int run_program(std::string_view name, const program& entry, machine& pc, const arguments& args);

/// The whole of a `main`: run_program on the machine that this process runs on.
int run_on_host(std::string_view name, const program& entry, int argc, char** argv);

/// Opens the null device on each of standard input, output and error that was closed when the
/// program started. A `main` calls it first, so that no file that the program opens takes one of
/// those numbers and is read as keys or written to as the terminal.
void open_closed_standard_descriptors();

}  // namespace kelvora::platform
