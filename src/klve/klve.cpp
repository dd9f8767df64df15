/*
 * Checks the arguments, runs one editing session on the named file and leaves a cleared screen
 * with an underline cursor.
 */
#include "klve/klve.h"

#include <algorithm>

#include "base/numbers.h"
#include "klve/session.h"

namespace kelvora::klve {

int run(platform::machine& pc, const platform::arguments& args) {
    if (args.empty() || args[0].empty()) throw base::fatal_error("usage: klve FILE [LINE]");
    const std::int64_t first_line = args.size() > 1 ? base::read_integer(args[1]) : 1;

    platform::text_screen& screen = pc.console.text();
    screen.clear();
    // LINE counts from 1 and the session from 0: 5 becomes 4, while 0 or -3 is raised to 1 and
    // becomes 0.
    session(pc, args[0]).edsession(std::max<std::int64_t>(first_line, 1) - 1);
    screen.clear();
    screen.set_cursor_shape(platform::cursor_shape::underline);
    return 0;
}

}  // namespace kelvora::klve
