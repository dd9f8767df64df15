/*
 * Checks numbered, overlapping windows by opening them on a text screen and comparing the
 * characters that end up visible. Most tests use one fixture under two suite names, so they share
 * its stack, screen and helpers, and each test starts from a fresh fixture object. The effect test
 * builds its own console on a recording device instead, because it must look at pictures in
 * between as well as the final screen. Expected strings leave out blanks at the end of a row.
 */
#include <climits>

#include "winlib/border.h"
#include "winlib/window_fixture.h"

namespace kelvora::winlib {
namespace {

using WindowStack = window_test;
using WindowBorder = window_test;

TEST_F(WindowStack, GivesOutTheLowestFreeNumberWithItsColours) {
    for (window_number w = 1; w <= max_windows; ++w) ASSERT_EQ(open({0, 0, 0, 0}), w);
    EXPECT_FALSE(windows.winopendef({0, 0, 5, 5}, "one too many"));

    // With every number taken, closing 17 leaves exactly one free, so the next opening can only
    // get 17.
    windows.winclose(17);
    EXPECT_EQ(windows.winopendef({0, 0, 5, 5}, "again"), 17);
    EXPECT_EQ(windows.winrec(17)->colours, colour_display_sets[7]);
}

TEST_F(WindowStack, UsesOtherColoursOnAMonochromeDisplay) {
    pc.user.offered.monochrome = true;
    // Builds a second stack after the flag is set, since the fixture's own stack already exists by
    // then.
    EXPECT_EQ(window_stack(pc.console).coloursets[1].textattr, platform::plain_attribute);
}

TEST_F(WindowStack, RefusesBoxesOffTheScreenOrWithoutAnInside) {
    // Boxes are top, left, bottom, right, with both ends included. The first two leave no row or
    // column between the borders, and row 25 and column 80 are just past the screen. The last
    // would overflow an int if its height were worked out before its edges were checked.
    for (const box bad : {box{0, 0, 1, 9}, box{0, 0, 9, 1}, box{-1, 0, 9, 9}, box{0, 0, 25, 9},
                          box{0, 0, 9, 80}, box{INT_MIN, 0, INT_MAX, 9}}) {
        EXPECT_FALSE(windows.winopen(bad, {}, framed));
    }
    // Five rows by twenty columns, less a border on each side, leave 3 by 18.
    const window_number w = open({0, 0, 4, 19}, framed);
    EXPECT_EQ(windows.winrows(w), 3);
    EXPECT_EQ(windows.wincols(w), 18);
}

TEST_F(WindowStack, UncoversLowerWindowsAndTheBackground) {
    windows.putsat({0, 0}, "0123456789");
    const window_number a = open_patch({0, 1, 0, 4}, 'a');
    const window_number b = open_patch({0, 3, 0, 6}, 'b');
    const window_number c = open_patch({0, 5, 0, 8}, 'c');
    EXPECT_EQ(row(0), "0aabbcccc9");

    windows.winhide(b);
    EXPECT_EQ(row(0), "0aaaacccc9");
    // Showing b again puts it back at its old depth, above a but still under c in columns 5 and 6.
    windows.winshow(b);
    EXPECT_EQ(row(0), "0aabbcccc9");

    // Selecting returns the window that was current before and raises a, which now covers b's
    // columns 3 and 4.
    EXPECT_EQ(windows.winselect(a), c);
    EXPECT_EQ(row(0), "0aaaacccc9");
    windows.winclose(c);
    EXPECT_EQ(row(0), "0aaaabb789");
    windows.winclose(a);
    EXPECT_EQ(windows.curwin(), b);

    windows.winquit(true);
    EXPECT_EQ(row(0), "0123456789");
    EXPECT_EQ(screen.cursor(), (position{23, 0}));
}

TEST_F(WindowStack, ForgetsAWindowButLeavesWhatItShowedUntilRestored) {
    windows.putsat({0, 0}, "0123456789");
    const window_number a = open_patch({0, 1, 0, 4}, 'a');
    const window_number b = open_patch({0, 3, 0, 6}, 'b');
    EXPECT_TRUE(windows.winforget(b));
    EXPECT_EQ(windows.curwin(), a);
    // The forgotten window's letters stay in columns 3 to 6, although its number is already free
    // for the next opening.
    EXPECT_EQ(row(0), "0aabbbb789");

    EXPECT_EQ(open_patch({0, 8, 0, 8}, 'c'), b);
    windows.winrestore({0, 0, 0, 9});
    EXPECT_EQ(row(0), "0aaaa567c9");
}

TEST_F(WindowStack, KeepsAWindowThatWasNeverShownOffTheScreenUntilItIs) {
    const window_number unseen = open({0, 0, 0, 9}, 0);
    windows.winclose(open({1, 0, 1, 9}));
    // Closing the second window makes the hidden one current again, so this text goes into its
    // buffer and not onto the screen.
    windows.putscur("late");
    EXPECT_EQ(row(0), "");
    windows.winshow(unseen);
    EXPECT_EQ(row(0), "late");
}

TEST_F(WindowStack, MovesAWindowButNeverMakesItLargerThanItsBuffer) {
    const window_number w = open({0, 0, 2, 3}, framed, 2, 3);
    windows.winputs(w, "abcd", ink);
    EXPECT_FALSE(windows.winmove(w, {0, 0, 1, 1}));
    // The move succeeds but the size is cut to the buffer: 2 by 3 plus the border gives 4 rows by
    // 5 columns.
    EXPECT_TRUE(windows.winmove(w, {1, 1, 20, 40}));
    EXPECT_EQ(shown({0, 0, 5, 79}), "\n ┌───┐\n │abc│\n │d  │\n └───┘\n\n");
}

TEST_F(WindowStack, TouchesNothingThroughANumberThatIsNotOpen) {
    open_patch({0, 0, 0, 3}, 'a');
    const window_number closed = open_patch({0, 0, 0, 3}, 'b');
    windows.winclose(closed);

    for (const window_number w : {closed, no_window, -1, max_windows + 1}) {
        windows.winclear(w, ink);
        windows.winclreol(w, ink);
        windows.winscrollup(w, 1);
        windows.winputsat(w, {0, 0}, "x");
        // The calls are joined by ||, so each one runs only while those before it return false, as
        // they must.
        EXPECT_FALSE(windows.winputc(w, 'x', ink) || windows.winselect(w) || windows.winclose(w) ||
                     windows.winhide(w) || windows.winshow(w) || windows.winflags(w, 0) ||
                     windows.winattrs(w, {}) || windows.winmove(w, {0, 0, 1, 1}) ||
                     windows.winprint(w, pc.printer) || keys.winmovekeys(w));
    }
    EXPECT_EQ(row(0), "aaaa");
}

TEST_F(WindowBorder, HasThreeStylesAndATitleThatIsCentredOrCut) {
    windows.winopen({0, 0, 2, 5}, "ab", WF_SHOWN | WF_BORDER | double_border);
    windows.winopen({0, 6, 2, 11}, "abcdefg", WF_SHOWN | WF_BORDER | single_border);
    windows.winopen({0, 12, 2, 17}, "", WF_SHOWN | WF_BORDER | mixed_border);
    EXPECT_EQ(shown({0, 0, 2, 79}),
              "╔═ab═╗┌abcd┐╒════╕\n"
              "║    ║│    ││    │\n"
              "╚════╝└────┘╘════╛\n");
}

TEST_F(WindowBorder, HasAMarkThatReachesAnEndOnlyWithTheView) {
    const window_number w = open({12, 0, 23, 9}, framed | WF_MARKS, 100);
    // Ten of the 100 rows are visible. Cursor row 10 moves the view down by one, so the mark must
    // leave the top; at row 98 the view starts at 89, one short of its last position, so the mark
    // must not yet touch the bottom.
    const std::pair<int, int> cursor_and_mark[] = {{0, 13}, {10, 14}, {98, 21}, {99, 22}};
    for (const auto& [cursor, mark] : cursor_and_mark) {
        windows.wingotoxy(w, {cursor, 0});
        EXPECT_EQ(row(mark), "┼        │") << cursor;
    }
    EXPECT_EQ(hmarkpos(*windows.winrec(w)), 0);
}

/// Keeps the top left corner of every picture that is shown.
class camera final : public platform::console_device {
public:
    std::vector<std::string> pictures;

    features describe() const override { return {.interactive = true}; }
    void present(const platform::text_screen& screen) override {
        pictures.push_back(test::screen_text(screen, {0, 0, 3, 7}));
    }
    void present(const platform::pixel_screen& /*screen*/) override {}
    std::optional<platform::event> poll_event() override { return {}; }
    platform::event wait_event() override { return {}; }
    void report_mouse(bool /*on*/) override {}
    void ring_bell() override {}
    // Time stands still and sleeping returns at once, so effects run without delay, but a loop
    // waiting for this clock to advance would never end.
    platform::duration now() override { return {}; }
    void sleep(platform::duration /*time*/) override {}
    void release() override {}
};

TEST(WindowEffect, ShowsStepsOnTheWayAndEndsAsAPlainWindowDoes) {
    const struct {
        window_flags effect;
        // The centre effect uncovers letters in their final places, the corner effect grows a
        // frame from the top left, and the rolling effect brings in the last row first.
        const char* first_opening;
        const char* first_closing;
    } cases[] = {
        {centre_effect, "\n  klmn\n  stuv\n\n", "\n  klmn\n  stuv\n\n"},
        {corner_effect, "┌─┐\n└─┘\n\n\n", "┌────┐gh\n│jklm│op\n└────┘wx\nyz\n"},
        {rolling_effect, "yz\n\n\n\n", "ijklmnop\nqrstuvwx\nyz\n\n"},
    };
    for (const auto& c : cases) {
        camera film;
        platform::console console(film);
        window_stack windows(console);
        const window_number w = *windows.winopen({0, 0, 3, 7}, {}, c.effect);
        // The text is written before the window is shown, so that even the first step has letters
        // to display.
        windows.winputs(w, "abcdefghijklmnopqrstuvwxyz", ink);

        windows.winshow(w);
        // Drops blank pictures, so that index 0 is the first step with something visible.
        std::erase(film.pictures, "\n\n\n\n");
        EXPECT_EQ(film.pictures.at(0), c.first_opening);
        EXPECT_EQ(test::screen_text(console.text(), {0, 0, 3, 7}),
                  "abcdefgh\nijklmnop\nqrstuvwx\nyz\n");

        // Forgets the opening, so that index 0 is now the first step of closing.
        film.pictures.clear();
        windows.winclose(w);
        EXPECT_EQ(film.pictures.at(0), c.first_closing);
        EXPECT_EQ(test::screen_text(console.text(), {0, 0, 3, 7}), "\n\n\n\n");
    }
}

}  // namespace
}  // namespace kelvora::winlib
