/*
 * Finds the help viewer and runs it. When find_system_file has none to offer, the user is asked
 * for the disk until the viewer on drive B can be read or Esc is pressed. The result is 0 even
 * when the user gives up.
 */
#include "klvhelp/launcher.h"

namespace kelvora::klvhelp {
namespace {

constexpr std::string_view viewer = "klvhelp.com";
constexpr std::string_view viewer_on_disk = "b:klvhelp.com";

constexpr std::string_view prompt =
    "Insert 'Sample Files' Disk in Drive B and Press ENTER or Press Esc to Quit ";
// The prompt takes 75 columns, 0 to 74, and the cursor waits in column 75, so the area to wipe is
// 76 wide.
constexpr platform::box prompt_area{.top = 23, .left = 0, .bottom = 23, .right = 75};
constexpr platform::position prompt_start{prompt_area.top, prompt_area.left};

platform::keycode ask_for_disk(platform::console& console) {
    platform::text_screen& screen = console.text();
    screen.write(prompt_start, prompt, platform::colour::white);
    screen.move_cursor({prompt_start.row, static_cast<int>(prompt.size())});
    const platform::keycode key = console.read_key();
    screen.fill(prompt_area, {});
    screen.move_cursor(prompt_start);
    return key;
}

/// False when the user gives up.
bool await_disk(platform::console& console, platform::file_system& files) {
    // Any key but Esc counts as a try, not just ENTER.
    while (ask_for_disk(console) != platform::key::escape) {
        if (platform::is_readable(files, viewer_on_disk)) return true;
    }
    return false;
}

}  // namespace

int run_launcher(platform::machine& pc, const platform::arguments& args) {
    const auto start = [&](std::string_view program, const char* drive) {
        // The viewer gets the drive letter first, then at most one argument; the rest are dropped.
        platform::arguments tail{drive};
        if (!args.empty()) tail.push_back(args.front());
        pc.programs.run(program, tail);
    };
    if (platform::find_system_file(pc.files, viewer)) {
        start(viewer, "Z");
    } else if (await_disk(pc.console, pc.files)) {
        start(viewer_on_disk, "B");
    }
    return 0;
}

}  // namespace kelvora::klvhelp
