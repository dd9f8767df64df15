/*
 * Runs a program's entry function and turns its return or failure into an exit code and, given a
 * reason, one line of error text. run_to_end makes failures into values, so run_program has a
 * single path for releasing the console and reporting.
 */
#include "platform/machine.h"

#include <algorithm>
#include <ostream>

#include "base/ascii.h"
#include "base/text.h"

namespace kelvora::platform {
namespace {

std::string describe(const base::fatal_error& error) {
    const base::source_location& where = error.where();
    if (where.file.empty()) return error.what();
    const std::string line = where.line > 0 ? ":" + std::to_string(where.line) : "";
    return where.file + line + ": " + error.what();
}

base::program_exit run_to_end(const program& entry, machine& pc, const arguments& args) {
    try {
        return {entry(pc, args)};
    } catch (const base::program_exit& exit) {
        return exit;
    } catch (const base::fatal_error& error) {
        return {error.exit_code(), describe(error)};
    } catch (const std::bad_alloc&) {
        return {1, "out of memory"};
    }
}

/// Error texts are written for windows, and may quote anything from a user's file.
std::string as_one_line(std::string text) {
    std::ranges::replace_if(text, base::is_control, ' ');
    // Trimming comes second so that line breaks at the ends, now spaces, go too.
    return std::string(base::trim(text));
}

}  // namespace

int run_program(std::string_view name, const program& entry, machine& pc, const arguments& args) {
    const base::program_exit exit = run_to_end(entry, pc, args);
    // The console is released first, or the message would be written while the screen is still
    // taken.
    pc.console.release();
    if (!exit.reason.empty()) pc.err << name << ": " << as_one_line(exit.reason) << std::endl;
    return exit.exit_code;
}

}  // namespace kelvora::platform
