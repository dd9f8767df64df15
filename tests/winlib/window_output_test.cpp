/*
 * Checks how text written to a window lands in its buffer, which part of that buffer the window
 * shows, and what reaches the screen between overlapping windows. The tests write through the
 * window stack, then compare the screen in memory and the cursor kept in the window's record. The
 * last test writes with no window open, where the text goes straight to the screen.
 */
#include "winlib/window_fixture.h"

namespace kelvora::winlib {
namespace {

using WindowOutput = window_test;
using BareScreen = window_test;

TEST(WindowText, FollowsTheWindowsModes) {
    constexpr window_flags ctrl = WF_CTRL;
    constexpr window_flags scroll = WF_CTRL | WF_SCROLL;
    // Each window is 3 rows by 10 columns. Without WF_SCROLL a fourth line goes back to the top
    // row. In the last case fresh lines start at column 5, so "some" and its space reach the edge,
    // and "words" wraps to column 0 of the top row, right against the old 1.
    const struct {
        window_flags flags;
        const char* keys;
        const char* picture;
        position cursor;
    } cases[] = {
        {ctrl, "abcdefghijkl", "abcdefghij\nkl\n\n", {1, 2}},
        {scroll, "a\rb\rc\rd", "b\nc\nd\n", {2, 1}},
        {ctrl, "a\rb\rc\rd", "d\nb\nc\n", {0, 1}},
        {scroll, "a<Ctrl-J>b<Ctrl-J><Ctrl-J>c", " b\n\n  c\n", {2, 3}},
        {ctrl, "a\tb\tc", "a       b\n      c\n\n", {1, 7}},
        {0, "a\rb", "a♪b\n\n\n", {0, 3}},
        {ctrl, "a\r<Backspace>", "a\n\n\n", {0, 9}},
        {ctrl, "<Left>", "\n\n\n", {2, 9}},
        {ctrl, "<Up>a<Right><Down>b", "  b\n\na\n", {0, 3}},
        {ctrl | WF_INSERT, "abcdefghij<Up>X", "Xabcdefghi\nj\n\n", {0, 1}},
        {ctrl | WF_INSERT, "abcd<Left><Left>\r", "ab\ncd\n\n", {1, 0}},
        {scroll | WF_INSERT, "1\r2\rabcd<Left>\r", "2\nabc\nd\n", {2, 0}},
        {ctrl | WF_INSERT, "1\r2\rabcd<Left>\r", "1\n2\nabc\n", {0, 0}},
        {ctrl | WF_WRAP, "some words", "some\nwords\n\n", {1, 5}},
        {ctrl | WF_WRAP, "abcdefghijk", "abcdefghij\nk\n\n", {1, 1}},
        {scroll | WF_WRAP, "1\r2\rsome words", "2\nsome\nwords\n", {2, 5}},
        {ctrl | WF_WRAP | WF_MARGINS, "1\r2\rsome words", "words1\n     2\n     some\n", {0, 5}},
    };
    for (const auto& c : cases) {
        window_rig rig;
        const window_number w = rig.open({0, 0, 2, 9}, WF_SHOWN | c.flags);
        for (const keycode code : platform::parse_keys(c.keys)) rig.windows.winputc(w, code, ink);
        // The area read is wider than the window, so text spilling over its right edge would show
        // up.
        EXPECT_EQ(rig.shown({0, 0, 2, 79}), c.picture) << c.keys;
        EXPECT_EQ(rig.cursor_of(w), c.cursor) << c.keys;
    }
}

TEST_F(WindowOutput, StartsAgainAfterTheLastTabStop) {
    const window_number w = open({0, 0, 0, 9}, WF_CTRL, 1, 200);
    windows.wingotoxy(w, {0, 150});
    // Stops are 8 columns apart, so 150 goes to 152. That is the last stop even in 200 columns,
    // and the next tab goes round to 8 instead of 160.
    for (const int stop : {152, 8}) {
        windows.winputc(w, '\t', ink);
        EXPECT_EQ(cursor_of(w).col, stop);
    }
}

TEST_F(WindowOutput, KeepsTheCursorInView) {
    const window_number w = open({0, 0, 1, 8}, WF_SHOWN | WF_CURSOR, 10, 100);
    windows.winputs(w, "abcdefghi", ink);
    EXPECT_EQ(row(0), "i");

    // The window shows 2 rows and 9 columns of 10 by 100. Column 97 gives the last possible view,
    // 100 - 9 = 91; column 50 gives 42, with the cursor at the right edge; column 3 gives 0. The
    // steps depend on their order: row 2 is already in view from row 1, so that view row stays.
    const std::pair<position, position> cursor_and_view[] = {
        {{5, 97}, {4, 91}}, {{1, 50}, {1, 42}}, {{2, 3}, {1, 0}}};
    for (const auto& [cursor, view] : cursor_and_view) {
        windows.wingotoxy(w, cursor);
        EXPECT_EQ((position{windows.winrec(w)->viewrow, windows.winrec(w)->viewcol}), view);
        EXPECT_EQ(screen.cursor(), (position{cursor.row - view.row, cursor.col - view.col}));
    }
    windows.winflags(w, 0);
    // The window has lost WF_SHOWN, so switching the cursor on must not bring it to the screen.
    windows.cursoron();
    EXPECT_FALSE(screen.cursor_visible());
}

TEST_F(WindowOutput, StaysUnderTheWindowsAboveThatAreShown) {
    const window_number low = open({0, 0, 0, 5}, WF_SHOWN | WF_CTRL | WF_SCROLL);
    const window_number high = open_patch({0, 1, 0, 2}, '#');
    windows.winputs(low, "abcde", ink);
    EXPECT_EQ(row(0), "a##de");
    windows.winputs(low, "\rvwxyz", ink);
    EXPECT_EQ(row(0), "v##yz");

    windows.winhide(high);
    // The x comes to light as well, though it was written while covered: hidden text is kept in
    // the buffer.
    windows.winputsat(low, {0, 1}, "1");
    EXPECT_EQ(row(0), "v1xyz");
}

TEST_F(WindowOutput, ClearsWithTheFillCharacter) {
    const window_number w = open_patch({0, 0, 1, 3}, '.');
    windows.putscur("abcdefg");
    windows.cursorto({0, 2});
    // Clears from the cursor to the end of its row with the window's dot and the attribute given,
    // whereas clearscrn() below goes back to the window's own attribute.
    windows.clreolattr(ink);
    EXPECT_EQ(shown({0, 0, 1, 3}), "ab..\nefg.\n");
    EXPECT_EQ(screen.at({0, 2}).attr, ink);

    windows.clearscrn();
    EXPECT_EQ(shown({0, 0, 1, 3}), "....\n....\n");
    EXPECT_EQ(screen.at({0, 2}).attr, windows.winrec(w)->colours.textattr);
    EXPECT_EQ(cursor_of(w), position{});
}

TEST_F(WindowOutput, PrintsTheBufferAndTellsTheHookOfNewAttributes) {
    const window_number w = open({0, 0, 1, 2});
    windows.winputs(w, "abcd", 7);
    windows.winputs(w, "ef", 9);
    // The hook is called when the attribute changes, not at every row: the buffer holds abc and
    // def, so 7 comes before the a and 9 in the middle of the second row.
    windows.winprint(w, pc.printer, [&](window_number, attribute attr) {
        EXPECT_TRUE(pc.printer.print(std::to_string(attr)));
        return attr;
    });
    EXPECT_EQ(pc.printed(), "7abc\nd9ef\n");
}

TEST_F(BareScreen, WrapsRoundAndKnowsNoControlCodes) {
    // The call returns the attribute that was in force before.
    EXPECT_EQ(windows.setdefattr(window_stack::default_attribute::writeattr, ink), 0x07);
    // The a takes the last cell and the rest goes on at the top, where the carriage return is
    // drawn as a note and takes a cell like a letter.
    windows.putsat({24, 79}, "a\rbcd");
    EXPECT_EQ(screen.at({24, 79}), (cell{'a', ink}));
    EXPECT_EQ(screen.cursor(), (position{0, 4}));

    windows.cursorto({0, 2});
    windows.clreol();
    EXPECT_EQ(row(0), "♪b");
    // A second stack on the same console wipes the a left in the last row.
    const window_stack fresh(pc.console, window_stack::start::clear_screen);
    EXPECT_EQ(row(24), "");
}

}  // namespace
}  // namespace kelvora::winlib
