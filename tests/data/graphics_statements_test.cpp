/*
 * Runs short rule bases through the real engine and graphics on a memory screen, then checks
 * pixels, rows of text, the palette and variables. A test scripts the user's input first where it
 * needs any, because run consults the rule base before it returns; play then polls the display
 * objects for input still waiting. The rig lasts for a whole test, so the shell's count of windows
 * carries over from one run to the next.
 */
#include "graphics_fixture.h"
#include "support/screen_text.h"

namespace kelvora::data {
namespace {

struct GraphicsStatements : testing::Test, graphics_rig {};

TEST_F(GraphicsStatements, GmodeReportsTheModeAndTheMouse) {
    const struct {
        std::string mode;
        bool has_mouse;
        std::string gmode, mouse;
        bool picture;
    } cases[] = {{"16", true, "1", "-1", true},
                 {"8", true, "1", "-1", true},
                 {"8", false, "1", "0", true},
                 {"3", true, "1", "-1", false},
                 {"12", true, "0", "-1", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        user.offered.mouse = each.has_mouse;
        run("ACTIONS TMODE GMODE " + each.mode + ";");
        EXPECT_EQ(values("gmode"), each.gmode);
        EXPECT_EQ(values("mouse"), each.mouse);
        EXPECT_EQ(screen.in_graphics(), each.picture);
        EXPECT_EQ(shell.window_sets, 0);
    }
}

// Opening windows adds 1 to the count and restoring the screen sets it to 0, so a TMODE that
// opened windows without dropping the old ones would show 2 here.
TEST_F(GraphicsStatements, TmodeAlwaysLeavesOneSetOfWindows) {
    for (const std::string before : {"", "TMODE", "GMODE 4"}) {
        run("ACTIONS " + before + " TMODE;");
        EXPECT_EQ(shell.window_sets, 1) << before;
        EXPECT_FALSE(screen.in_graphics());
    }
}

TEST_F(GraphicsStatements, DrawInTheirColoursAndAFillStaysInsideItsBorder) {
    // The rectangle has to follow the line, which crosses its lower edge at 30, 40. Drawn later,
    // the line would leave colour 4 in that edge, and the fill, bounded by colour 2 alone, would
    // run out through it.
    run(R"(ACTIONS GMODE 16 GBCOLOR 1
        GCOLOR 3 ELLIPSE 100, 10, 140, 40
        GCOLOR 4 MOVETO 12, 20 LINETO 30, 20 LINETO 30, 99999999999
        GCOLOR 2 RECTANGLE 50, 40, 10, 10
        GCOLOR 5 PSET 200, 100 PSET -1, 99999
        GCOLOR 6 FILL 11, 11, 2;)");
    const struct {
        int x, y, colour;
    } expected[] = {{10, 25, 2},  {9, 25, 0},   {49, 39, 6},  {20, 20, 6},  {30, 349, 4},
                    {120, 10, 3}, {100, 10, 0}, {120, 25, 0}, {200, 100, 5}};
    for (const auto& [x, y, ink] : expected) EXPECT_EQ(pixel(x, y), ink) << x << ',' << y;
    EXPECT_EQ(picture().palette(0), platform::pc_palette[colour::blue]);
}

TEST_F(GraphicsStatements, TextGoesToTheCellsOfTheMode) {
    run("ACTIONS GMODE 18 GDISPLAY \"gone\" GCLS n = 7 GLOCATE 10, 5 GDISPLAY \"n={n}\nnext\";");
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(5), "         n=7");
    EXPECT_EQ(row(6), "next");
    // Cells are 8 by 19 pixels here: column 10 starts at 9 * 8 = 72 and row 5 at 4 * 19 = 76. The
    // label covers a single character, the n.
    EXPECT_EQ(picture().labels().begin()->second.area, (rect{72, 76, 79, 94}));

    run("ACTIONS GMODE 3 GLOCATE 3, 2 GDISPLAY \"text\";");
    EXPECT_EQ(test::row_text(console.text(), 1), "  text");
}

TEST_F(GraphicsStatements, GetmouseStoresWhereTheButtonWentDown) {
    user.on_wait([&] { EXPECT_TRUE(user.mouse_reported); });
    user.release({1, 1}).press({30, 40}).release({50, 60});
    run("ACTIONS GMODE 4 GETMOUSE;");
    EXPECT_EQ(values("mousex"), "30");
    EXPECT_EQ(values("mousey"), "40");

    user.offered.mouse = false;
    run("ACTIONS GMODE 4 GETMOUSE;");
    EXPECT_EQ(values("mousex"), "");
}

TEST_F(GraphicsStatements, TheShortestClickThatEndsGetmouseStillReachesAnObject) {
    user.on_wait([] {}).click({15, 15});
    // There is no call to play, so the click has to reach the button while the consultation still
    // runs, after GETMOUSE has ended on its press.
    run("BUTTON b: 10, 10; ACTIONS GMODE 16 b = no GETMOUSE done = yes;");
    EXPECT_EQ(values("b"), "YES");
}

TEST_F(GraphicsStatements, TheMouseIsReportedOnlyWhileARuleBaseCanUseIt) {
    run("TRACK t: 5, 5, 0, 9; BUTTON b: 1, 99; ACTIONS GMODE 16 t = 1;");
    EXPECT_FALSE(user.mouse_reported);
    set("b", "no");
    EXPECT_TRUE(user.mouse_reported);
    screen.release_mouse();
    EXPECT_FALSE(user.mouse_reported);
}

TEST_F(GraphicsStatements, AButtonHeldAtTheEndDoesNotHoldUpTheNextConsultation) {
    // The button is never released in the script, and the point 5, 5 lies inside hot region h. If
    // the press outlived release_mouse, h could change from no.
    user.on_wait([] {}).press({5, 5});
    run("ACTIONS GMODE 4 GETMOUSE;");
    screen.release_mouse();
    user.type_ahead("x");
    run("HOTREGION h: 0, 0, 9, 9; ACTIONS h = no done = yes;");
    user.type_ahead("y");
    play();
    EXPECT_EQ(values("h"), "no");
}

}  // namespace
}  // namespace kelvora::data
