/*
 * Looks up the help program, runs it and turns what goes wrong into command_errors with a readable
 * message. The search happens first and throws its own command_error, which passes through runhelp
 * untouched, since only file_error is caught there. A file_error raised by the search or by the
 * run is given a text by its code.
 */
#include "klve/help.h"

#include "base/file_name.h"
#include "klve/command_error.h"

namespace kelvora::klve {
namespace {

constexpr std::string_view help_program = "RIRO.EXE";
constexpr std::string_view helptail = " EDIT_MENU  ";
constexpr const char* not_found = "Help files not found.";

std::string findprog(platform::file_system& files, platform::program_runner& programs) {
    if (auto found = platform::find_system_file(files, help_program)) return std::move(*found);
    // The directories are tried in the order of the search path, and the first readable candidate
    // wins.
    for (const std::string& directory : programs.search_path()) {
        std::string candidate = base::join_path(directory, help_program);
        if (platform::is_readable(files, candidate)) return candidate;
    }
    throw command_error(not_found);
}

const char* failure_text(platform::dos_error error) {
    switch (error) {
    case platform::dos_error::file_not_found: return not_found;
    case platform::dos_error::out_of_memory: return "No free memory.";
    default: return "Error loading help module.";
    }
}

}  // namespace

void runhelp(platform::file_system& files, platform::program_runner& programs) {
    try {
        programs.run(findprog(files, programs), platform::split_command_tail(helptail));
    } catch (const platform::file_error& error) {
        throw command_error(failure_text(error.code()));
    }
}

}  // namespace kelvora::klve
