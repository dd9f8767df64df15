/*
 * Runs the help viewer as a separate program over a covered screen. `show` prefers a copy that can
 * be found on the system and otherwise has `await_disk` ask for the one in drive B.
 */
#include "shell/help_launcher.h"

#include "shell/popup.h"

namespace kelvora::shell {
namespace {

constexpr std::string_view viewer = "klvhelp.com";
constexpr std::string_view viewer_on_disk = "b:klvhelp.com";

}  // namespace

void help_launcher::show(std::string_view topic) {
    if (platform::find_system_file(files_, viewer)) {
        run_viewer(viewer, base::format("Z %s", topic));
    } else if (await_disk()) {
        run_viewer(viewer_on_disk, base::format("B %s", topic));
    }
}

/// False if the user gives up.
bool help_launcher::await_disk() {
    // Any key but Esc leads to another look at the drive, and the prompt returns until the viewer
    // can be read there.
    for (;;) {
        status_.prompt(
            "Insert 'Sample Files' Disk in Drive B and Press ENTER or Press Esc to Quit ");
        const keycode pressed = keys_.kbdget();
        status_.clearstatus();
        if (pressed == key::escape) return false;
        if (platform::is_readable(files_, viewer_on_disk)) return true;
    }
}

void help_launcher::run_viewer(std::string_view program, std::string_view tail) {
    // Named so that it lasts until the viewer has ended.
    const popup cover(windows_, {.frame = platform::whole_screen,
                                 .flags = winlib::WF_SHOWN | winlib::WF_CTRL,
                                 .colourset = bare_colours,
                                 .fillchar = 0});
    // The outcome is not looked at, so `show` returns the same way whether or not the viewer ran.
    platform::succeeds([&] { programs_.run(program, platform::split_command_tail(tail)); });
}

}  // namespace kelvora::shell
