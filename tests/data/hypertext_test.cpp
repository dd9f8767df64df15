/*
 * Shows topics of a text file in windows on the screen, and clicks on words to see which topic the
 * variable names next. The show helper stores book.txt before it runs the rule base that displays
 * a topic; click then sends a press and a release and polls until the script is used up. A
 * variable that has followed a link holds the word in capitals, as it was shown, while one set by
 * the rule base keeps its own spelling, so the two can be told apart.
 */
#include "base/text.h"
#include "graphics_fixture.h"
#include "support/screen_text.h"

namespace kelvora::data {
namespace {

struct Hypertext : testing::Test, graphics_rig {
    /// A window of 3 rows by 20 columns at the top left, in a mode with cells of 8 x 8.
    void show(const std::string& file, const std::string& topic, const std::string& more = "") {
        files.put("book.txt", file);
        run("HYPERTEXT v: 1, 1, 19, 3, book, 7, 14; ACTIONS GMODE 14 v = " + topic + ";" + more);
    }
    void click(int column, int line) {
        // Aims inside a cell of 8 pixels: column 2 gives 2 * 8 - 4 = 12, which lies within 8 to
        // 15.
        user.click({column * 8 - 4, line * 8 - 4});
        play();
    }
    // The fourth row lies below the window and has to stay empty, which shows that long text is
    // cut off: of 70 letters, 3 * 20 are shown.
    std::string window() const { return row(1) + '/' + row(2) + '/' + row(3) + '/' + row(4); }
};

TEST_F(Hypertext, ShowsATopicWithItsLinksInCapitals) {
    const std::string others = "*Apples and more\r\nRed, green.\r\n*Fruit\r\n";
    const struct {
        std::string file, shown;
    } cases[] = {
        {others + "apples, fruit.\r\nPears\r\n", "APPLES, fruit./Pears//"},
        {others + "the last word", "the last word///"},
        {others + "|Apples Red|Apples", "Apples Apples///"},
        {others + "ends here* and\r\nno more", "ends///"},
        {others + std::string(70, 'x'),
         std::string(20, 'x') + '/' + std::string(20, 'x') + '/' + std::string(20, 'x') + '/'},
        {"Preface: apples\n*Apples\nRed\n", "Preface: APPLES///"},
        {std::string(base::byte_order_mark) + "*Fruit\napples\n*Apples\n", "APPLES///"},
        {"*\x8E"
         "pfel\n*Fruit\n\x8E"
         "pfel",
         "\x8E"
         "PFEL///"},
    };
    for (const auto& each : cases) {
        show(each.file, "fruit");
        EXPECT_EQ(window(), each.shown);
    }
}

TEST_F(Hypertext, AMissingFileLeavesAnEmptyFrame) {
    run("HYPERTEXT v: 2, 2, 9, 4, missing; ACTIONS GMODE 14 v = any;");
    // The text cells run from 8, 8 to 79, 31, since the window takes in one column more than its
    // right edge of 9 names. The frame adds two pixels at the left and one on each other side.
    EXPECT_EQ(test::painted_area(picture()), (rect{6, 7, 80, 32}));
    EXPECT_THAT(picture().labels(), testing::IsEmpty());
}

TEST_F(Hypertext, APressFollowsOneLinkEvenIfRulesRunWhileItLasts) {
    show("*a\nsee              b\n*b\nsee              c\n*c\n", "a",
         "WHENEVER w IF v = b THEN seen = 1 seen = 2;");
    EXPECT_EQ(picture().labels().rbegin()->second.colour, colour::yellow);
    click(2, 1);
    EXPECT_EQ(values("v"), "a");
    // The letter in column 18 covers x 136 to 143. Topic b has its link to c in the same place, so
    // a press that was handled again after the rules ran would go on to C.
    user.press({140, 4}).on_wait([] {}).release({140, 4});
    play();
    EXPECT_EQ(values("v"), "B");
    EXPECT_EQ(row(1), "see              C");
}

TEST_F(Hypertext, EachWindowKeepsItsOwnTopicsAndLinks) {
    files.put("other.txt", "*x\ny\n*y\n");
    show("*a\n                   b\n*b\nreached", "a", "HYPERTEXT w: 1, 9, 19, 12, other;");
    set("w", "x");
    click(20, 1);
    click(1, 9);
    EXPECT_EQ(row(1), "reached");
    EXPECT_EQ(values("w"), "Y");
}

TEST_F(Hypertext, OnlyTheFirstThousandTopicsAndFiftyLinksCount) {
    std::string file = "*start\nt1000 t1001\n";
    // Links 2 to 49 are t2, and links 50 and 51 are t3 on rows 4 and 5, after t1000 as the first.
    // The last is still shown in capitals, but a click on it does nothing.
    for (int link = 2; link <= 51; ++link) file += link < 50 ? "t2 " : "\nt3";
    for (int topic = 2; topic <= 1001; ++topic) file += "\n*t" + std::to_string(topic);
    files.put("book.txt", file);
    run("HYPERTEXT v: 1, 1, 79, 9, book; ACTIONS GMODE 14 v = start;");
    EXPECT_EQ(row(1), "T1000 t1001");
    EXPECT_EQ(row(5), "T3");
    click(1, 5);
    EXPECT_EQ(values("v"), "start");
    click(1, 4);
    EXPECT_EQ(values("v"), "T3");
}

TEST_F(Hypertext, WorksAndIsErasedInATextMode) {
    files.put("book.txt", "*a\nb 3456\n*b\nend");
    run("HYPERTEXT v: 1, 1, 5, 3, book; ACTIONS v = a;");
    // The new topic has to blank what it does not cover, or "b 3456" would leave 456 behind "end".
    click(1, 1);
    EXPECT_EQ(test::row_text(console.text(), 0), "end");
    objects.eraseobjs();
    EXPECT_EQ(test::row_text(console.text(), 0), "");
}

}  // namespace
}  // namespace kelvora::data
