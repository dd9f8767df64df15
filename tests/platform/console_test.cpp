/*
 * Plays scripted keys, pastes and clicks to a console in memory and checks what its reads and
 * polls make of them. The user's input comes in the order in which a test scripts it, and that
 * order decides what a call meets. The later tests check how the text screen clips and how a
 * layout goes from the cursor and the prompt to the rows and columns that a small terminal shows.
 */
#include <gmock/gmock.h>

#include "platform/host/text_layout.h"
#include "platform/memory/memory_machine.h"
#include "support/screen_text.h"

namespace kelvora::platform {
namespace {

class Console : public testing::Test, protected memory_machine {};

TEST_F(Console, F12HoldsAModifierForTheNextKey) {
    // One F12 stands for Shift, two for Ctrl and three for Alt, and a fourth takes the modifier
    // back: the four in front of the second <F6> leave it a plain F6.
    user.type("<F12><F3><F12><F12><Left><F12><F12><F12><F6><F12><F12><F12><F12><F6><F6><Ctrl-P>");
    EXPECT_EQ(console.read_key_or_shift(), std::nullopt);
    EXPECT_EQ(console.shift_flags(), modifiers{.shift = true});
    for (const keycode expected : parse_keys("<Shift-F3><Ctrl-Left><Alt-F6><F6><F6><PrtSc>")) {
        EXPECT_EQ(console.read_key(), expected);
        EXPECT_EQ(console.shift_flags(), modifiers{});
    }
}

TEST_F(Console, APasteGivesOnlyTextAndSaysWhenItLeftCharactersOut) {
    // Within the paste: Ctrl-P, Backspace, Esc, Ctrl-C, a CP437 glyph and DEL.
    user.type("<F12><F12>").paste("a\tb\x10\b\x1B\x03\x82\x7F\n").type("x").paste("c");
    EXPECT_EQ(console.read_key_or_shift(), std::nullopt);
    EXPECT_FALSE(console.paste_lost_characters());
    for (const keycode expected : parse_keys("a<Tab>b")) EXPECT_EQ(console.read_key(), expected);
    EXPECT_TRUE(console.key_was_pasted());
    // It stops waiting to let that be told, before the rest of the paste has come.
    EXPECT_EQ(console.read_key_or_shift(), std::nullopt);
    EXPECT_TRUE(console.paste_lost_characters());
    EXPECT_EQ(console.read_key(), key::enter);
    // Asking clears the answer, so the yes here comes from characters dropped since the question
    // before, and the next question gets a no.
    EXPECT_TRUE(console.paste_lost_characters());
    EXPECT_FALSE(console.paste_lost_characters());
    // The two F12 typed before the paste still hold Ctrl: pasted characters do not use the
    // modifier up, so the typed x becomes Ctrl-X.
    EXPECT_EQ(console.shift_flags(), modifiers{.ctrl = true});
    EXPECT_EQ(console.read_key(), key::ctrl('X'));
    EXPECT_FALSE(console.key_was_pasted());
    EXPECT_EQ(console.read_key(), 'c');
    EXPECT_FALSE(console.paste_lost_characters());
}

TEST_F(Console, PollingSeesAShortClickBeforeTheKeysTypedAfterIt) {
    user.click({10, 20}).type_ahead("a");
    // The click comes first and hides the key until the mouse is polled. Its press is reported
    // once, although the button is up again by then.
    EXPECT_FALSE(console.key_waiting());
    EXPECT_TRUE(console.poll_mouse().pressed);
    EXPECT_FALSE(console.poll_mouse().pressed);
    EXPECT_TRUE(console.key_waiting());
}

TEST_F(Console, AClickDuringAWaitForAKeyIsNotDeliveredLater) {
    user.click({10, 20}).type("a");
    EXPECT_EQ(console.read_key(), 'a');
    EXPECT_FALSE(console.poll_mouse().pressed);
}

TEST_F(Console, AwaitingTheMouseKeepsKeysButObeysCtrlC) {
    user.type("a").press({1, 2}).type("<Ctrl-C>").release({1, 2});
    EXPECT_EQ(console.await_mouse().where, (point{1, 2}));
    EXPECT_EQ(console.read_key(), 'a');
    // Ctrl-C, queued ahead of the release, ends the second wait.
    EXPECT_THROW(console.await_mouse(), base::program_exit);
}

TEST(TextScreen, ClipsWhatItWritesAndScrolls) {
    text_screen screen;
    screen.write({0, -2}, "..ab", plain_attribute);
    screen.write({1, 78}, "cdef", plain_attribute);
    screen.write({25, 0}, "lost", plain_attribute);
    // Clipped to rows 0 to 2, the box moves down by one: ab goes from row 0 to 1, cd from 1 to 2,
    // and row 0 is left blank.
    screen.scroll({-5, 0, 2, 200}, -1, plain_attribute);
    EXPECT_EQ(test::screen_text(screen, {0, 0, 3, 79}), "\nab\n" + std::string(78, ' ') + "cd\n\n");
}

TEST(TextLayout, FollowsTheFocusWhenNoRowCanBeLeftOut) {
    text_screen screen;
    screen.fill(whole_screen, {'x'});
    screen.move_cursor({12, 70});
    const terminal_layout small = lay_out_text(screen, {10, 40}, false);
    // The cursor's row and column are the last ones shown, which puts it at (9, 39) of a 10 x 40
    // terminal. The pixels stay those of the whole screen: 70 * 8 = 560 and 12 * 8 = 96.
    EXPECT_EQ(small.grid.cursor, (position{9, 39}));
    EXPECT_EQ(small.pixels_at({9, 39}), (rect{560, 96, 567, 103}));

    screen.fill({23, 0, 24, 79}, {' '});
    screen.move_cursor({24, 0});
    EXPECT_EQ(lay_out_text(screen, {24, 80}, false).pixels_at({23, 0}).top, 24 * 8)
        << "the cursor's row stays although it is blank";
}

/// The mouse's measure of a text cell.
constexpr int cell_pixels = 8;

/// The rows or the columns of the screen that a layout shows.
std::vector<int> numbers_shown(const std::vector<terminal_layout::extent>& extents) {
    std::vector<int> numbers;
    numbers.reserve(extents.size());
    for (const auto& extent : extents) numbers.push_back(extent.first / cell_pixels);
    return numbers;
}

TEST(TextLayout, ShowsThePromptsRowAndColumnWhateverTheRoom) {
    text_screen screen;
    screen.fill(whole_screen, {'x'});
    screen.move_cursor({3, 70});
    screen.set_prompt(position{22, 10});
    // In 40 columns the prompt at column 10 and the cursor at column 70 do not fit together. The
    // prompt wins, and the cursor is hidden although its row 3 is shown.
    const struct {
        terminal_size room;
        std::vector<int> rows;
        std::optional<position> cursor;
    } cases[] = {
        {{19, 80}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22}, {{3, 70}}},
        {{2, 80}, {3, 22}, {{0, 70}}},
        {{1, 80}, {22}, std::nullopt},
        {{2, 40}, {3, 22}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room.rows << " x " << c.room.cols);
        const terminal_layout layout = lay_out_text(screen, c.room, false);
        EXPECT_EQ(numbers_shown(layout.row_pixels), c.rows);
        EXPECT_THAT(numbers_shown(layout.col_pixels), testing::Contains(10));
        const bool cursor_shown = layout.grid.shape != cursor_shape::hidden;
        EXPECT_EQ(cursor_shown ? std::optional(layout.grid.cursor) : std::nullopt, c.cursor);
    }

    // A note that waits for nothing keeps its row, but leaves the columns to the cursor.
    screen.set_prompt(position{22, 10}, false);
    const terminal_layout noted = lay_out_text(screen, {2, 40}, false);
    EXPECT_EQ(numbers_shown(noted.row_pixels), (std::vector<int>{3, 22}));
    EXPECT_THAT(numbers_shown(noted.col_pixels), testing::Contains(70));
    EXPECT_NE(noted.grid.shape, cursor_shape::hidden);
}

}  // namespace
}  // namespace kelvora::platform
