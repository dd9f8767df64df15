// Shows a known screen, reports every key and click on it, and ends or misbehaves on request.

#include <csignal>

#include "base/format.h"
#include "platform/machine.h"

namespace {

using namespace kelvora;
namespace colour = platform::colour;

// Row 0 holds Code Page 437 bytes and the other rows their own number, so a test can tell which
// rows arrived and where.
void draw(platform::text_screen& screen) {
    screen.clear();
    screen.write({0, 0}, "\xC9\xCD\xBB \x84\xDB\x18",
                 platform::make_attribute(colour::yellow, colour::blue));
    screen.write({0, 10}, "reverse", platform::reverse_attribute);
    for (int row = 1; row < platform::screen_rows; ++row) {
        screen.write({row, 0}, base::format("row %02d", row), platform::plain_attribute);
    }
    // A blank row and a ruled row replace two of the labels. They give a short terminal something
    // to leave out: the terminal test still finds the line at 24 rows and no longer at 23.
    screen.fill({5, 0, 5, 79}, {' '});
    screen.fill({6, 0, 6, 79}, {0xC4});
    screen.put({24, 79}, {'$'});
    screen.set_cursor_shape(platform::cursor_shape::hidden);
}

void report(platform::console& console, const std::string& text) {
    // Padding to 40 characters wipes the rest of a longer report, as when "key 99." follows "not
    // ready".
    console.text().write({1, 10}, base::format("%-40s", text), platform::plain_attribute);
}

void poll_for_a_click(platform::console& console) {
    report(console, "polling");
    while (!console.poll_mouse().pressed) continue;
    const platform::point where = console.await_mouse().where;
    report(console, base::format("click %d,%d", where.x, where.y));
}

int probe(platform::machine& pc, const platform::arguments& /*args*/) {
    draw(pc.console.text());
    pc.console.report_mouse(true);
    for (;;) {
        const platform::keycode code = pc.console.read_key();
        // The key is told before it is acted on, so an action's own report replaces it: p leaves
        // "printed", not "key 112.".
        report(pc.console, base::format("key %d.", code));
        switch (code) {
        case 'q': return 0;
        // The carriage return inside the message has to reach the terminal as a space.
        case 'f': throw base::fatal_error("it went\rwrong", {"rules.kbs", 7}, 3);
        case 'a': std::raise(SIGABRT); break;
        case 'b': pc.console.beep(); break;
        case 'c': pc.programs.run("child.exe", {"two words", "$HOME"}); break;
        case 'd': pc.programs.run_batch("job.bat", {"a;b"}); break;
        case 'm': poll_for_a_click(pc.console); break;
        case 'p': report(pc.console, pc.printer.print("page\r\n") ? "printed" : "not ready"); break;
        default: break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return platform::run_on_host("probe", probe, argc, argv);
}
