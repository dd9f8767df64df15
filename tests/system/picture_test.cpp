/*
 * Compares the window that the picture probe opens with the same picture drawn inside the test.
 * start() runs the probe in a video mode and waits until the desktop shows that picture; the tests
 * then send keys, clicks, a new size or signals, and check what the probe tells on its text screen
 * or exits with. The last test does without a desktop and looks for the picture in the terminal
 * itself.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "base/format.h"
#include "known_picture.h"
#include "platform/keys.h"
#include "support/terminal_session.h"
#include "support/virtual_desktop.h"

namespace kelvora::test {
namespace {

namespace key = platform::key;

constexpr int hung_up = 128 + SIGHUP;

class PictureWindow : public testing::Test {
protected:
    // A second call within one test replaces the first session, so a reference kept from before it
    // must not be used again.
    terminal_session& start(int mode) {
        picture_.emplace(platform::find_graphics_mode(mode).value());
        draw_known_picture(*picture_);
        terminal_.emplace(std::vector<std::string>{PROBE, std::to_string(mode)}, "/",
                          terminal_options{.environment = {desktop.setting()}});
        // An ASSERT would not compile in a function that returns a value, so a failure is noted
        // here and the test goes on.
        EXPECT_TRUE(shows_picture()) << "mode " << mode;
        return *terminal_;
    }
    testing::AssertionResult shows_picture() {
        return terminal_->wait_until([&] { return desktop.shows(*picture_); });
    }
    testing::AssertionResult closes() {
        return terminal_->wait_until([&] { return !desktop.has_window(); });
    }

    // Declared before the session and therefore destroyed after it, so the desktop outlives the
    // probe that draws on it.
    virtual_desktop desktop;

private:
    std::optional<platform::pixel_screen> picture_;
    std::optional<terminal_session> terminal_;
};

TEST_F(PictureWindow, ShowsEveryPixelAndFindsTheOneClicked) {
    for (const int mode : {4, 8, 16, 18, 19}) {
        terminal_session& terminal = start(mode);
        desktop.type({"m"});
        desktop.press(mode, {319, 0});
        desktop.release(mode, {101, 199});
        ASSERT_TRUE(terminal.shows("109 down 319,0 up 101,199 end"));
        ASSERT_TRUE(closes());
    }
}

TEST_F(PictureWindow, KeepsItsShapeWhenResized) {
    terminal_session& terminal = start(13);
    desktop.control("windowmove", {"0", "0"});
    desktop.control("windowsize", {"1000", "600"});
    ASSERT_TRUE(shows_picture());
    desktop.type({"m"});
    desktop.click(13, {7, 150});
    EXPECT_TRUE(terminal.shows("down 7,150"));
}

TEST_F(PictureWindow, GivesPcKeyCodes) {
    terminal_session& terminal = start(6);
    // F12, F12, F5 are told as one code, that of Ctrl-F5. Return ends the gathering and is not
    // told itself.
    desktop.type({"a", "question", "Escape", "Next", "ctrl+Left", "alt+x", "ctrl+c", "shift+F3",
                  "F12", "F12", "F5", "BackSpace", "Return"});
    EXPECT_TRUE(terminal.shows(base::format(
        "97 63 27 %d %d %d 3 %d %d 8 end", key::page_down, key::ctrl_left,
        platform::with_modifiers('x', {.alt = true}), key::shift_f(3), key::ctrl_f(5))));
}

TEST_F(PictureWindow, ClosesForABlankTextScreenOpensAgainAndTakesTheTerminalsKeys) {
    terminal_session& terminal = start(6);
    terminal.type("<Enter>");
    ASSERT_TRUE(closes());
    // Nothing was gathered before Enter, so the probe's text screen is blank; a key other than q
    // makes it draw the picture again.
    terminal.type("x");
    ASSERT_TRUE(shows_picture());
    terminal.type("<Enter>q");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(PictureWindow, EveryWayOutLeavesTheTerminalAsItWas) {
    using way_out = std::function<void(terminal_session&)>;
    const std::vector<std::pair<way_out, int>> ways{
        {[&](auto&) { desktop.close_window(); }, hung_up},
        {[&](auto&) { desktop.control("windowkill"); }, hung_up},
        {[](auto& terminal) { terminal.send_signal(SIGTERM); }, 128 + SIGTERM},
    };
    for (const auto& [leave, exit_code] : ways) {
        terminal_session& terminal = start(4);
        leave(terminal);
        EXPECT_EQ(terminal.wait_for_exit(), exit_code);
        EXPECT_TRUE(terminal.is_restored());
    }
    terminal_session& terminal = start(4);
    terminal.hang_up();
    EXPECT_EQ(terminal.wait_for_exit(), hung_up);
}

TEST(PictureInTheTerminal, StandsInForAMissingDesktopAndTakesClicksOnItsText) {
    for (const char* desktop : {"DISPLAY=", "DISPLAY=:59999"}) {
        terminal_session terminal({PROBE, "4"}, "/", {.rows = 24, .environment = {desktop}});
        ASSERT_TRUE(terminal.shows("OK"));
        terminal.type("m");
        terminal.click({0, 21});
        // The K stands in cell 11, which at 8 pixels a cell covers x 88 to 95, hence 92.
        EXPECT_TRUE(terminal.shows("down 92,4")) << "the middle of the K";
    }
}

}  // namespace
}  // namespace kelvora::test
