/*
 * Drives the keyboard and window-moving code on a machine held in memory, with keys queued up
 * beforehand by a pretend user. Some keys reach kbdget() as typed, some come from its own queue,
 * and some are taken on the way to run the help hook or to move a window. Checks given to
 * on_wait() run in the middle of a move, so a test can look at the outline before the move is
 * over.
 */
#include <gmock/gmock.h>

#include "winlib/window_fixture.h"

namespace kelvora::winlib {
namespace {

namespace key = platform::key;
using testing::HasSubstr;
using Keyboard = window_test;

TEST_F(Keyboard, ServesItsQueueBeforeTypedKeys) {
    pc.user.type("z");
    // The typed z does not count as ready; kbdready() answers for the queue, which takes 99 codes
    // and refuses the next.
    EXPECT_FALSE(keys.kbdready());
    for (keycode code = 1; code <= 99; ++code) ASSERT_TRUE(keys.kbdpush(code));
    EXPECT_FALSE(keys.kbdpush(100));
    EXPECT_TRUE(keys.kbdready());
    for (keycode code = 1; code <= 99; ++code) ASSERT_EQ(keys.kbdget(), code);
    EXPECT_EQ(keys.kbdget(), 'z');
}

TEST_F(Keyboard, RunsTheHelpHookOnlyWhenSwitchedOnAndNeverTwiceOver) {
    keycode read_by_help = 0;
    keys.sethelpfunc([&] {
        windows.putsat({9, 9}, "help");
        read_by_help = keys.kbdget();
    });
    // The first F1 comes while the hook is off and is returned as a key. The second runs the hook,
    // whose own kbdget() gets the third as a plain key, and F2 goes to the outer call.
    pc.user.type("<F1><F1><F1><F2>");
    EXPECT_EQ(keys.kbdget(), key::f(1));

    keys.sethotkey(true);
    windows.cursorto({3, 4});
    EXPECT_EQ(keys.kbdget(), key::f(2));
    EXPECT_EQ(read_by_help, key::f(1));
    EXPECT_EQ(screen.cursor(), (position{3, 4}));
}

TEST_F(Keyboard, IdlesUntilThereIsAKey) {
    int turns = 0;
    keys.setidlefunc([&] {
        if (++turns == 3) keys.kbdpush('k');
    });
    EXPECT_EQ(keys.kbdget(), 'k');
    EXPECT_EQ(turns, 3);
}

TEST(WindowMove, FollowsTheArrowsWithinTheScreenAndTheBuffer) {
    // The window starts at rows 1 to 4 and columns 2 to 6 with a buffer of 3 by 4. End switches
    // between moving and sizing: in the third case it grows to 5 by 6 cells, the buffer plus its
    // border, and the second Down and Right do nothing.
    const struct {
        const char* keys;
        box result;
    } cases[] = {
        {"<Down><Left><F2><Left><Left><Enter>", {2, 0, 5, 4}},
        {"<Up><Up><Right><Esc>", {0, 3, 3, 7}},
        {"<End><Down><Down><Right><Right><Enter>", {1, 2, 5, 7}},
        {"<End><Up><Up><Left><Left><Left><End><Down><Ctrl-A>", {2, 2, 4, 4}},
    };
    for (const auto& c : cases) {
        window_rig rig;
        const window_number w = rig.open({1, 2, 4, 6}, framed, 3, 4);
        rig.pc.user.type("<F2>").type(c.keys).type("x");
        EXPECT_EQ(rig.keys.kbdget(), 'x');
        EXPECT_EQ(rig.windows.winrec(w)->frame, c.result) << c.keys;
    }
}

// A window that starts outside the area may come in and go back, but not beyond where it began:
// from rows 9 to 12, two Ups and two Downs end at 9 to 12 again.
TEST(WindowMove, TakesAWindowNoFurtherOutOfItsAreaThanItWas) {
    constexpr box area{0, 0, 10, 79};
    const struct {
        box frame;
        const char* keys;
        box result;
    } cases[] = {
        {{7, 2, 10, 6}, "<Down><End><Down><Up><Up><Enter>", {7, 2, 9, 6}},
        {{7, 2, 10, 6}, "<Up><Down><Down><Enter>", {7, 2, 10, 6}},
        {{9, 2, 12, 6}, "<Down><Up><Up><Down><Down><Enter>", {9, 2, 12, 6}},
        {{20, 2, 23, 6}, "<Down><End><Down><Up><Enter>", {20, 2, 22, 6}},
    };
    for (const auto& c : cases) {
        window_rig rig;
        const window_number w = rig.open(c.frame, framed, 3, 4);
        rig.keys.setmovearea([&](window_number) { return area; });
        rig.pc.user.type(c.keys);
        EXPECT_TRUE(rig.keys.winmovekeys(w));
        EXPECT_EQ(rig.windows.winrec(w)->frame, c.result) << c.keys;
    }
}

TEST_F(Keyboard, MovesOnlyAnOutlineUntilTheEnd) {
    const window_number w = open_patch({0, 0, 2, 2}, '#');
    pc.user.type("<Right><Right>").on_wait([&] {
        // The patch still stands at column 0, with the outline two columns on covering its third
        // column.
        EXPECT_EQ(shown({0, 0, 2, 9}), "##┌─┐\n##│ │\n##└─┘\n");
        EXPECT_THAT(row(24), HasSubstr("Use Arrows to Move Window"));
    });
    pc.user.type("<End>").on_wait(
        [&] { EXPECT_THAT(row(24), HasSubstr("Arrows to Change Size")); });
    pc.user.type("<Enter>");
    EXPECT_TRUE(keys.winmovekeys(w));
    EXPECT_EQ(shown({0, 0, 2, 9}) + row(24), "  ###\n  ###\n  ###\n");

    windows.winflags(w, WF_FIXED);
    EXPECT_FALSE(keys.winmovekeys(w));
}

TEST(WindowMove, DrawsAnOutlineThatCanBeSeenInEveryColourSet) {
    // The low four bits are the foreground and the next three the background, so 0x77 would be
    // invisible and 0x1E is not.
    constexpr auto can_be_seen = [](attribute attr) { return (attr & 0x0F) != (attr >> 4 & 0x07); };
    for (const colour_set_table& sets : {colour_display_sets, monochrome_display_sets}) {
        for (int set = 0; set < colour_set_count; ++set) {
            window_rig rig;
            rig.windows.coloursets = sets;
            const window_number w =
                rig.windows
                    .winopenset({.frame = {23, 0, 24, 79}, .flags = WF_SHOWN, .colourset = set})
                    .value();
            // Up takes the frame from row 23 to 22, so cell 22,0 belongs to the outline alone.
            rig.pc.user.type("<Up>").on_wait([&] {
                EXPECT_PRED1(can_be_seen, rig.screen.at({22, 0}).attr) << "set " << set;
            });
            rig.pc.user.type("<Enter>");
            EXPECT_TRUE(rig.keys.winmovekeys(w));
        }
    }
}

}  // namespace
}  // namespace kelvora::winlib
