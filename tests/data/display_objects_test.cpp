/*
 * Checks the objects that show a variable on the screen and change it through the mouse. A run
 * declares the object, enters a mode and assigns the variable, which draws the object; the tests
 * then look at single pixels or whole pictures. For input, user queues presses, releases and keys,
 * play handles them, and the stored value is read back. Erasing must bring back what was there
 * before, in graphics and text modes alike.
 */
#include "graphics_fixture.h"
#include "support/screen_text.h"

namespace kelvora::data {
namespace {

struct DisplayObjects : testing::Test, graphics_rig {
    /// Shows the objects of the variable v, which gets `first` as its value.
    void show(const std::string& declarations, const std::string& first) {
        run(declarations + " ACTIONS GMODE 16 v = " + first + ";");
    }
};

TEST_F(DisplayObjects, ShowTheirValue) {
    const struct {
        std::string declaration, value;
        point where;
        int colour;
    } cases[] = {
        {"BUTTON v: 20, 20;", "Yes", {26, 26}, colour::blue},
        {"BUTTON v: 20, 20;", "maybe", {26, 26}, colour::yellow},
        {"BUTTON v: 20, 20, 1, 2;", "no", {20, 26}, colour::green},
        {"LBUTTON v: 3, 3, 4, 14, go;", "yes", {18, 30}, colour::red},
        {"LBUTTON v: 3, 3, 4, 14, go;", "No", {18, 30}, colour::dark_grey},
        {"METER v: 20, 20, 0, 100;", "50", {90, 30}, colour::light_red},
        {"METER v: 20, 20, 0, 100;", "-5", {40, 55}, colour::light_red},
        {"METER v: 20, 20, 0, 100;", "1e30", {140, 55}, colour::light_red},
        {"METER v: 20, 20, 5, 5;", "9", {40, 55}, colour::light_red},
        {"METER v: 20, 20, 0, 100;", "50", {37, 44}, colour::white},
        {"METER v: 20, 20, 0, 100;", "50", {139, 40}, colour::white},
        {"HGAUGE v: 20, 20, 10, 50;", "20", {70, 24}, colour::yellow},
        {"HGAUGE v: 20, 20, 10, 50, 1, 2;", "20", {69, 24}, colour::blue},
        {"HGAUGE v: 20, 20, 10, 50, 1, 2;", "20", {71, 24}, colour::green},
        {"HGAUGE v: 20, 20, -3e38, 3e38;", "1e38", {20, 24}, colour::white},
        {"VGAUGE v: 20, 20, 0, 100;", "150", {26, 20}, colour::yellow},
        {"VGAUGE v: 20, 20, 0, 100;", "50", {26, 74}, colour::yellow},
        {"VGAUGE v: 20, 20, 0, 100;", "-20", {26, 129}, colour::yellow},
        {"VGAUGE v: 20, 20, 7, 7;", "7", {26, 129}, colour::yellow},
    };
    // HGAUGE has 200 columns from x = 20: for 10 to 50 the value 20 is a quarter, so 50 columns
    // are filled and 69 is the last. Values beyond the limits stop at the ends, and equal limits
    // draw the lowest position instead of dividing by zero. The span from -3e38 to 3e38 is more
    // than a float can hold and must give no bar.
    for (const auto& each : cases) {
        show(each.declaration, each.value);
        EXPECT_EQ(picture().at(each.where), each.colour) << each.declaration << each.value;
    }
}

TEST_F(DisplayObjects, AMeterTakesItsOldNeedleAway) {
    show("METER v: 20, 20, 0, 100;", "50");
    set("v", "0");
    EXPECT_EQ(pixel(90, 40), colour::light_grey);
}

TEST_F(DisplayObjects, ATrackAddsAColumnForEveryValueEvenARepeatedOne) {
    show("TRACK v: 20, 20, 0, 50, 1, 2;", "10");
    for (const char* next : {"20", "30", "30"}) set("v", next);
    // Measures a column by going up from the base line at y = 70. The range of 50 covers 50
    // pixels, so the value 10 stands 10 high. Columns are 3 pixels apart.
    const auto level_at = [&](int x) {
        int y = 70;
        while (y > 20 && pixel(x, y) != colour::yellow) --y;
        return 70 - y;
    };
    EXPECT_THAT((std::array{level_at(209), level_at(212), level_at(215), level_at(218)}),
                testing::ElementsAre(10, 20, 30, 30));
    EXPECT_EQ(pixel(208, 69), colour::blue);
    EXPECT_EQ(pixel(209, 69), colour::green);
}

TEST_F(DisplayObjects, AValueThatIsAlreadyHeldDrawsNothing) {
    // GCLS wipes the button, so a redraw caused by YES, equal to yes but for its case, would show
    // as painted area.
    run("BUTTON v: 20, 20; ACTIONS GMODE 16 v = yes GCLS v = YES;");
    EXPECT_EQ(test::painted_area(picture()), std::nullopt);
}

TEST_F(DisplayObjects, LeaveNothingBehindAndComeBackWhole) {
    files.put("book.txt", std::string(200, 'x'));
    for (const std::string declaration :
         {"BUTTON v: 20, 20;", "METER v: 20, 20, 0, 9;", "HGAUGE v: 20, 20, 0, 9;",
          "VGAUGE v: 20, 20, 0, 9;", "TRACK v: 20, 20, 0, 9;", "LBUTTON v: 3, 3;",
          "FORMFIELD v: 20, 3, 5, 2; ASK v: \"Weight\";", "HYPERTEXT v: 3, 3, 20, 6, book;"}) {
        SCOPED_TRACE(declaration);
        show(declaration, "5");
        const platform::pixel_screen drawn = picture();
        objects.eraseobjs();
        EXPECT_EQ(test::painted_area(picture()), std::nullopt);
        EXPECT_THAT(picture().labels(), testing::IsEmpty());

        // Showing 1 and forgetting it must leave no trace in the picture of 5.
        run(declaration + " ACTIONS GMODE 16 v = 1 FORGET v v = 5;");
        EXPECT_TRUE(picture() == drawn);
    }
}

TEST_F(DisplayObjects, InATextModeLeaveNoTextBehindButSpareWindowsAndWhatWasWrittenSince) {
    files.put("book.txt", "*a\npage");
    for (const std::string declaration :
         {"FORMFIELD v: 20, 2, 5; ASK v: \"Weight\";", "LBUTTON v: 3, 2, 4, 14, go;",
          "HYPERTEXT v: 3, 2, 20, 2, book;"}) {
        SCOPED_TRACE(declaration);
        screen.layer().clear();
        run(declaration + " ACTIONS v = a;");
        EXPECT_NE(test::row_text(console.text(), 1), "");
        objects.eraseobjs();
        EXPECT_EQ(test::row_text(console.text(), 1), "");

        // The object is drawn in graphics mode but erased after the change to text mode, where it
        // must not take newer text with it. GLOCATE counts rows from 1, row_text from 0.
        run(declaration + " ACTIONS GMODE 16 v = a TMODE GLOCATE 1, 2 GDISPLAY \"since\";");
        objects.eraseobjs();
        EXPECT_EQ(test::row_text(console.text(), 1), "since");

        const winlib::window_number below = *windows.winopen({1, 0, 1, 79}, "", winlib::WF_SHOWN);
        windows.winputsat(below, {0, 0}, "held before the object");
        run(declaration + " ACTIONS v = a;");
        // The first text is 22 characters long, so this one follows it directly. It is written
        // while the object covers the window, and erasing must uncover both.
        windows.winputsat(below, {0, 22}, " and since");
        objects.eraseobjs();
        EXPECT_EQ(test::row_text(console.text(), 1), "held before the object and since");
        windows.winclose(below);
    }
}

// A button spans 13 pixels, 20 to 32, and acts wherever the release falls. A meter moves by 10
// unless a step is given: 47.5 + 10 is stored as 57, and 1 - 3 gives -2, so the limits do not hold
// here. At 50 the bar of HGAUGE ends at x = 119, and 112 and 128 still take hold of it while 129
// does not. A drag beyond its left end stores one column of 200, which is 0.5.
TEST_F(DisplayObjects, StoreWhatAClickOrADragMeans) {
    const struct {
        std::string declaration, before;
        point press, release;
        std::string after;
    } cases[] = {
        {"BUTTON v: 20, 20;", "yes", {32, 32}, {99, 99}, "NO"},
        {"BUTTON v: 20, 20;", "other", {20, 20}, {20, 20}, "YES"},
        {"BUTTON v: 20, 20;", "no", {33, 32}, {25, 25}, "no"},
        {"LBUTTON v: 3, 3;", "no", {40, 43}, {40, 43}, "YES"},
        {"HOTREGION v: 5, 5, 9, 9;", "yes", {7, 7}, {7, 7}, "YES"},
        {"METER v: 20, 20, 0, 100;", "47.5", {144, 65}, {144, 65}, "57"},
        {"METER v: 20, 20, 0, 100, 3, 1, 2;", "1", {31, 65}, {31, 65}, "-2"},
        {"METER v: 20, 20, 0, 100;", "47.5", {32, 65}, {32, 65}, "47.5"},
        {"HGAUGE v: 20, 20, 0, 100;", "50", {128, 25}, {0, 99}, "0.500000"},
        {"HGAUGE v: 20, 20, 0, 100;", "50", {112, 25}, {600, 0}, "100"},
        {"HGAUGE v: 20, 20, 0, 100;", "50", {129, 25}, {600, 0}, "50"},
        {"VGAUGE v: 20, 20, 0, 109;", "0", {25, 129}, {25, 29}, "100"},
        {"VGAUGE v: 20, 20, 0, 100;", "0", {25, 129}, {25, 0}, "100"},
        {"VGAUGE v: 20, 20, 5, 100;", "100", {25, 20}, {25, 300}, "5"},
        {"TRACK v: 0, 0, 0, 100;", "1", {0, 0}, {0, 0}, "1"},
    };
    for (const auto& each : cases) {
        show(each.declaration, each.before);
        user.press(each.press).release(each.release);
        play();
        EXPECT_EQ(values("v"), each.after) << each.declaration << each.before;
    }
}

TEST_F(DisplayObjects, AGaugeFollowsThePointerButStoresOnlyAtTheRelease) {
    show("HGAUGE v: 20, 20, 0, 200;", "100");
    // The check runs while the button is still down. The release at x = 50 then makes 50 - 19 = 31
    // columns, worth 1 each in a range of 200.
    user.press({120, 24}).press({60, 24}).on_wait([&] {
        EXPECT_EQ(pixel(60, 24), colour::yellow);
        EXPECT_EQ(values("v"), "100");
    });
    user.release({50, 24});
    play();
    EXPECT_EQ(values("v"), "31");
}

// The region undrawn has no value, so it is not on the screen and takes no click.
TEST_F(DisplayObjects, OnePressReachesAllDrawnObjectsUnderIt) {
    run(R"(HOTREGION a: 0, 0, 50, 50; HOTREGION b: 40, 40, 90, 90; HOTREGION undrawn: 0, 0, 90, 90;
           ACTIONS GMODE 16 a = no b = no;)");
    user.click({45, 45});
    play();
    EXPECT_EQ(values("a") + values("b") + values("undrawn"), "YESYES");
}

TEST_F(DisplayObjects, ATerminalsClickReachesWhatItsCellOverlapsUnlessItHitsSomethingSquarely) {
    run(R"(LBUTTON upper: 3, 3; LBUTTON lower: 3, 4; BUTTON lamp: 103, 30;
           HOTREGION page: 90, 0, 639, 349;
           ACTIONS GMODE 16 upper = no lower = no lamp = no page = no;)");
    // The middle of the first cell lies on lower, so upper, which the cell merely touches, gets
    // nothing. The middle of the second, x = 100, misses lamp at 103, but the cell reaches it;
    // page holds that middle and still does not keep the click from lamp.
    for (const rect cell : {rect{24, 42, 31, 55}, rect{96, 28, 103, 41}}) {
        const point middle{cell.left + 4, cell.top + 7};
        user.mouse({middle, cell, true}).mouse({middle, cell, false});
    }
    play();
    EXPECT_EQ(values("upper") + values("lower") + values("lamp") + values("page"), "noYESYESYES");
}

TEST_F(DisplayObjects, OtherKeysAreDroppedButCtrlCEndsAnEndlessLoop) {
    user.after_polls(20).type_ahead("x<Tab><Up><Ctrl-C>");
    try {
        run("ACTIONS a = 1 WHILETRUE a = 1 THEN END;");
        FAIL();
    } catch (const base::program_exit& exit) {
        EXPECT_EQ(exit.exit_code, 1);
        EXPECT_EQ(exit.reason, "interrupted");
    }
}

}  // namespace
}  // namespace kelvora::data
