/*
 * Runs the installed klv on two example rule bases, one operated by mouse in a window of a virtual
 * desktop, the other by mouse and keys in a terminal. Both tests act and then wait for a colour or
 * a text that shows the effect before they act again, so a later step can rely on the state left
 * by the earlier one. Each ends by checking that klv exits with 0 and that the terminal is
 * restored.
 */
#include <gtest/gtest.h>

#include "support/host_files.h"
#include "support/terminal_session.h"
#include "support/virtual_desktop.h"

namespace kelvora::test {
namespace {

namespace colour = platform::colour;

TEST(BoilerExample, IsOperatedAndLeftWithTheMouseInAWindow) {
    constexpr int mode = 14;
    constexpr platform::point pump{38, 116};
    constexpr platform::point burner_level{142, 70};
    constexpr platform::point limit_up{612, 96};
    constexpr platform::point alarm_frame{24, 150};
    constexpr platform::point quit{572, 188};

    const virtual_desktop desktop;
    terminal_session klv({installed_path("klv"), "boiler"}, source_path("examples/boiler"),
                         {.environment = {desktop.setting()}});
    // Polls a single pixel until it has the palette colour of `ink`, since the window is drawn by
    // another process in its own time.
    const auto turns = [&](platform::point where, int ink) {
        return klv.wait_until(
            [&] { return desktop.colour_at(mode, where) == platform::pc_palette[ink]; });
    };

    ASSERT_TRUE(turns(quit, colour::dark_grey));
    desktop.click(mode, pump);
    ASSERT_TRUE(turns(pump, colour::blue));
    ASSERT_TRUE(turns(alarm_frame, colour::light_green));

    // Pressed at x 142 and released at x 300 on the same row, so this is a drag, not a click.
    desktop.press(mode, burner_level);
    desktop.release(mode, {300, burner_level.y});
    ASSERT_TRUE(turns(alarm_frame, colour::light_red));
    // Raising the limit three times has to end the alarm that the drag set off.
    for (int step = 0; step < 3; ++step) desktop.click(mode, limit_up);
    ASSERT_TRUE(turns(alarm_frame, colour::light_green));

    desktop.click(mode, quit);
    EXPECT_EQ(klv.wait_for_exit(), 0);
    EXPECT_TRUE(klv.is_restored());
}

TEST(SeedsExample, IsFilledInByMouseAndKeysInATerminal) {
    terminal_session klv({installed_path("klv"), "seeds"}, source_path("examples/seeds"),
                         {.rows = 24});
    ASSERT_TRUE(klv.shows("Welcome to the seed shop"));
    // Its loop has nothing inside, and waits for the user.
    EXPECT_TRUE(klv.sleeps());
    klv.click(klv.find("SOWING").value());
    ASSERT_TRUE(klv.shows("Cover a seed"));
    EXPECT_TRUE(klv.sleeps());

    klv.click(klv.find("Anonymous").value());
    klv.type("Ann Smith<Enter>");
    ASSERT_TRUE(klv.shows("Ann Smith"));

    klv.type("<Tab><Tab><Tab>York<Enter>");
    ASSERT_TRUE(klv.shows("York"));
    klv.type("<Tab><Down><Down><Down><Enter><Tab>10<Enter>");
    ASSERT_TRUE(klv.shows("To pay:  32.00"));
    ASSERT_TRUE(klv.shows("Cherry tomatoes"));

    klv.type("<Tab><Enter>");
    EXPECT_EQ(klv.wait_for_exit(), 0);
    EXPECT_TRUE(klv.is_restored());
}

}  // namespace
}  // namespace kelvora::test
