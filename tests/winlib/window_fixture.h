/*
 * Supplies the winlib tests with a machine in memory, a window stack and a keyboard wired
 * together, along with short ways to open windows and read the screen back as text. window_rig can
 * be made afresh for each case of a table, while window_test hands the same members to a fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/memory/memory_machine.h"
#include "support/screen_text.h"
#include "winlib/keyboard.h"

namespace kelvora::winlib {

inline constexpr attribute ink = 0x1E;
inline constexpr window_flags framed = WF_SHOWN | WF_BORDER | single_border;

struct window_rig {
    platform::memory_machine pc;
    platform::text_screen& screen = pc.console.text();
    // The order of these members matters: the stack needs the console, and the keyboard needs
    // both.
    window_stack windows{pc.console};
    keyboard keys{pc.console, windows};

    window_number open(box frame, window_flags flags = WF_SHOWN, int rows = 0, int cols = 0) {
        return windows.winopen(frame, {}, flags, rows, cols).value();
    }
    /// A window without a border, full of one letter.
    window_number open_patch(box frame, char letter, window_flags flags = WF_SHOWN) {
        return windows.winopenset({.frame = frame, .flags = flags, .fillchar = cell_code(letter)})
            .value();
    }
    std::string shown(box area) const { return test::screen_text(screen, area); }
    std::string row(int number) const { return test::row_text(screen, number); }
    position cursor_of(window_number w) const {
        return {windows.winrec(w)->currow, windows.winrec(w)->curcol};
    }

    // char may be signed, so a letter above 127 is turned into its byte value here.
    static std::uint8_t cell_code(char letter) { return static_cast<std::uint8_t>(letter); }
};

struct window_test : testing::Test, window_rig {};

}  // namespace kelvora::winlib
