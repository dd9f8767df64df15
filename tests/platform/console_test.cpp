#include <gtest/gtest.h>

#include "platform/host/text_layout.h"
#include "platform/memory/memory_machine.h"
#include "support/screen_text.h"

namespace kelvora::platform {
namespace {

class Console : public testing::Test, protected memory_machine {};

TEST_F(Console, F12HoldsAModifierForTheNextKey) {
    user.type("<F12><F3><F12><F12><Left><F12><F12><F12><F6><F12><F12><F12><F12><F6><F6><Ctrl-P>");
    EXPECT_EQ(console.read_key_or_shift(), std::nullopt);
    EXPECT_EQ(console.shift_flags(), modifiers{.shift = true});
    for (const keycode expected : parse_keys("<Shift-F3><Ctrl-Left><Alt-F6><F6><F6><PrtSc>")) {
        EXPECT_EQ(console.read_key(), expected);
        EXPECT_EQ(console.shift_flags(), modifiers{});
    }
}

TEST_F(Console, PollingSeesAShortClickBeforeTheKeysTypedAfterIt) {
    user.click({10, 20}).type_ahead("a");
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
    EXPECT_THROW(console.await_mouse(), base::program_exit);
}

TEST(TextScreen, ClipsWhatItWritesAndScrolls) {
    text_screen screen;
    screen.write({0, -2}, "..ab", plain_attribute);
    screen.write({1, 78}, "cdef", plain_attribute);
    screen.write({25, 0}, "lost", plain_attribute);
    screen.scroll({-5, 0, 2, 200}, -1, plain_attribute);
    EXPECT_EQ(test::screen_text(screen, {0, 0, 3, 79}), "\nab\n" + std::string(78, ' ') + "cd\n\n");
}

TEST(TextLayout, FollowsTheFocusWhenNoRowCanBeLeftOut) {
    text_screen screen;
    screen.fill(whole_screen, {'x'});
    screen.move_cursor({12, 70});
    const terminal_layout small = lay_out_text(screen, {10, 40}, false);
    EXPECT_EQ(small.grid.cursor, (position{9, 39}));
    EXPECT_EQ(small.pixels_at({9, 39}), (rect{560, 96, 567, 103}));

    screen.fill({23, 0, 24, 79}, {' '});
    screen.move_cursor({24, 0});
    EXPECT_EQ(lay_out_text(screen, {24, 80}, false).pixels_at({23, 0}).top, 24 * 8)
        << "the cursor's row stays although it is blank";
}

}  // namespace
}  // namespace kelvora::platform
