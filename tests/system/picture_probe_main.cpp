// Shows the known picture in the video mode of its argument, and gathers keys until Enter or, after
// an 'm', a press and a release of the mouse. Then it tells them on the text screen.

#include "base/format.h"
#include "base/numbers.h"
#include "known_picture.h"
#include "platform/machine.h"

namespace {

using namespace kelvora;

std::string gather_input(platform::console& console) {
    std::string told;
    for (int code = console.read_key(); code != platform::key::enter; code = console.read_key()) {
        told += base::format("%d ", code);
        if (code != 'm') continue;
        platform::mouse_state mouse = console.await_mouse();
        told += base::format("down %d,%d ", mouse.where.x, mouse.where.y);
        while (mouse.pressed) mouse = console.await_mouse();
        return told + base::format("up %d,%d ", mouse.where.x, mouse.where.y);
    }
    return told;
}

int probe(platform::machine& pc, const platform::arguments& args) {
    pc.console.report_mouse(true);
    do {
        pc.console.set_mode(static_cast<int>(base::read_integer(args.at(0))));
        test::draw_known_picture(*pc.console.pixels());
        const std::string told = gather_input(pc.console);
        pc.console.set_mode(platform::video_mode::default_text);
        if (!told.empty()) pc.console.text().write({}, told + "end", platform::plain_attribute);
    } while (pc.console.read_key() != 'q');
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return platform::run_on_host("picture_probe", probe, argc, argv);
}
