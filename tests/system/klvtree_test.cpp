/*
 * Runs the installed klvtree and klvtreeh viewers as separate programs and judges them by what a
 * terminal or a desktop window shows. The fixture writes a trace into a temporary directory and
 * the viewers start there. The tests then type keys and wait for the text, the colour or the exit
 * code that should follow.
 */
#include <gtest/gtest.h>

#include "support/host_files.h"
#include "support/terminal_session.h"
#include "support/virtual_desktop.h"

namespace kelvora::test {
namespace {

class TraceViewer : public testing::Test {
protected:
    TraceViewer() {
        std::string trace = "repair\r\n";
        // With the heading this makes 41 lines, which cannot stand together in 23 or 25 rows, so
        // the test has to page down to reach "rule 40.".
        for (int i = 1; i <= 40; ++i) trace += "!   rule " + std::to_string(i) + ".\r\n";
        directory.write("bike.trc", trace);
    }

    temp_directory directory;
};

TEST_F(TraceViewer, ShowsItsTextsAsCharactersInATerminal) {
    for (const auto& [viewer, rows] :
         {std::pair{"klvtree", 23}, {"klvtreeh", 23}, {"klvtreeh", 25}}) {
        terminal_session terminal({installed_path(viewer), "bike.trc"}, directory.path(),
                                  {.rows = rows});
        ASSERT_TRUE(terminal.shows("ESC TO QUIT"));
        terminal.type(" ");
        ASSERT_TRUE(terminal.shows("SPACE TO ZOOM OUT"));
        EXPECT_TRUE(terminal.shows("repair"));
        terminal.type("<PgDn>");
        EXPECT_TRUE(terminal.shows("rule 40."));
        terminal.type("<Esc>");
        EXPECT_EQ(terminal.wait_for_exit(), 0);
        EXPECT_TRUE(terminal.is_restored());
    }
}

TEST_F(TraceViewer, MovesItsMarkInAWindow) {
    const virtual_desktop desktop;
    terminal_session terminal({installed_path("klvtree"), "bike.trc"}, directory.path(),
                              {.environment = {desktop.setting()}});
    const auto has_colour = [&](int colour) {
        return terminal.wait_until([&] {
            return desktop.colour_at(4, {110, 10}) == platform::pc_palette[colour];
        });
    };
    // Black has to come first: it shows that the window is up before a key goes to it, and that
    // the cyan below was brought by Right.
    ASSERT_TRUE(has_colour(platform::colour::black));
    desktop.type({"Right"});
    EXPECT_TRUE(has_colour(platform::colour::light_cyan));
    desktop.type({"Return"});
    EXPECT_EQ(terminal.wait_for_exit(), 0);
}

TEST_F(TraceViewer, RefusesADevice) {
    for (const std::string viewer : {"klvtree", "klvtreeh"}) {
        const command_result result =
            run_command({installed_path(viewer), "/dev/null"}, directory.path());
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, viewer + ": /dev/null: this is a device, not a file\n");
    }
}

}  // namespace
}  // namespace kelvora::test
