/*
 * Checks Document mode: how paragraphs are laid out between margins, what of that layout reaches
 * the file, and how the margins form treats its input. In the texts \a is a soft line end, shown
 * as a dot, and \n a hard one, shown as a triangle. The margins helper ends by pressing F9, which
 * toggles the mode, so a case that calls it twice must press F9 once in between.
 */
#include "editor_fixture.h"

namespace kelvora::klve {
namespace {

TEST(Reformatting, LaysAParagraphOutBetweenTheMargins) {
    // A word fits only if the blank after it does as well. With margins 0 and 7, "aaa bbbb" ends
    // in column 7 and its blank would need column 8, so bbbb moves down. In the justified row, "a
    // b c d" is stretched from 7 columns to 10: the second gap gets one more blank, the third two,
    // and the first none.
    expect_shown({
        {"rejoins and indents", "aa\abb cc\add ee\nnext one is left\n", margins(2, 10) + "<F2>",
         "  aa bb cc•\n  dd ee◄\nnext one is left◄\n"},
        {"the blank must fit too", "aaa bbbb cc\n", margins(0, 7) + "<F2>", "aaa•\nbbbb cc◄\n"},
        {"a wide first word", "aaaaaaaaaa b\n", margins(0, 4) + "<F2>", "aaaaaaaaaa•\nb◄\n"},
        {"styles take no room",
         "a\x81"
         "a\x81 b\x80 c\n",
         margins(0, 4) + "<F2>", "aa b•\nc◄\n"},
        {"justified but for the first gap and last line", "a b c d eeeee f g\n",
         margins(0, 10, 'y') + "<F2>", "a b  c   d•\neeeee f g◄\n"},
        {"old padding goes", "a b c d eeeee f g\n",
         margins(3, 13, 'y') + "<F2><F9>" + margins(0, 30) + "<F2>", "a b c d eeeee f g◄\n"},
        {"gets its hard return", "a b\a", "<F9><F2>", "a b◄\n\n"},
        {"a print command ends it", "a\ab\a\xAFpa\n", "<F9><F2>", "a b•\n»pa◄\n"},
        {"to the end", "a b c\n\n\x83 x y z\n\xAFpa x y\nd e f", margins(1, 4) + "<Alt-F2>y",
         " a b•\n c◄\n◄\n► x y z◄\n»pa x y◄\n d e•\n f◄\n"},
        {"not when declined", "a b c\n", margins(0, 3) + "<Alt-F2>n", "a b c◄\n"},
    });
}

TEST(Reformatting, SavesWordsBlanksAndLineEndsOnly) {
    // The left margin and the padding of justified lines are not saved, but the blanks that centre
    // a line are: 4 letters in 10 columns get 3 blanks, and a second F5 does not add to them. The
    // marked block still runs from the first b to the first c after a line end has come between
    // them.
    expect_saved({
        {"justified", "a b c d eeeee\n", margins(3, 13, 'y') + "<F2>", "a b c d\aeeeee\n"},
        {"centred twice", "  abcd\aef\n", margins(2, 11) + "<F5><F5>", "   abcd\nef\n"},
        {"the block follows its words", "aa bb cc dd\n",
         "<Ctrl-F><Ctrl-F3>c<Ctrl-F4>" + margins(1, 7) + "<F2><Ctrl-F9>b",
         "aa b\x81"
         "b\x81\ac\x81"
         "c dd\n"},
        {"through the page file", repeat("aaaa bbbb cccc\n", 3000), margins(0, 10) + "<Alt-F2>y",
         repeat("aaaa bbbb\acccc\n", 3000)},
    });
}

TEST(Reformatting, StopsAtAKeyAndShowsHowFarItGot) {
    editor pc("a b\nc d\ne f\n");
    // The x arrives while the paragraphs are being laid out. It must be used up as the signal to
    // stop: the last paragraph is saved as loaded, and no x is typed into the text.
    pc.user.type(margins(0, 2) + "<Alt-F2>y").after_polls(1).type_ahead("x");
    pc.edit("<Alt-F6>y");
    EXPECT_THAT(pc.file(), testing::AllOf(testing::Not(testing::HasSubstr("x")),
                                          testing::EndsWith(saved_form("e f\n"))));
}

TEST(Reformatting, ShowsTheTextWhereTheLimitOfThePagesStopsIt) {
    // The pages reach up to line 13111, and then can take no more.
    editor pc(numbered_lines(20'000));
    const std::string too_large = "File is too large.  Press Esc. █";
    pc.user.type(margins(0, 30) + "<Alt-F2>y").on_wait([&] { EXPECT_EQ(pc.message(), too_large); });
    pc.user.type("<Esc>").on_wait([&] {
        EXPECT_EQ(pc.text_rows(2), "line 13111◄\n\n");
        EXPECT_EQ(pc.cursor(), (platform::position{0, 0}));
    });
    pc.user.type("<Up>").on_wait([&] { EXPECT_EQ(pc.message(), too_large); });
    pc.user.type("<Esc><PgUp>").on_wait([&] {
        EXPECT_EQ(pc.text_rows(2), "line 13095◄\nline 13096◄\n");
        EXPECT_EQ(pc.row(19), "line 13111◄");
    });
    // The refusal must not block work further up: a line typed below the last one reached can
    // still be reformatted.
    pc.user.type("<Esc><Ctrl-End><Down>typed<F2>").on_wait([&] {
        EXPECT_EQ(pc.row(20), "typed◄");
        EXPECT_THAT(pc.message(), testing::Not(testing::HasSubstr("Press Esc.")));
    });
    pc.edit("<Ctrl-PgUp>");
    EXPECT_EQ(pc.text_rows(1), "line 1◄\n");
}

TEST(Reformatting, SaysWhatItCannotDo) {
    // The long paragraph is 7000 words of five bytes, 35,000 in all, joined by soft ends. In the
    // last row the reformatting discards the word deleted before it, so there is nothing to
    // recall.
    expect_error({
        {"F2", "a", "<F2>", "Document mode must be On."},
        {"F5", "a", "<F5>", "Document mode must be On."},
        {"Alt-F2", "a", "<Alt-F2>", "Document mode must be On."},
        {"size", repeat("word\a", 7000), "<F9><F2>", "Paragraph too long."},
        {"margins", "", "<F4>30<Enter>30<End>",
         "The left margin must be less than the right margin."},
        {"recall", "a b", "<Ctrl-T><F9><F2><Ctrl-F10>", "There is no block to recall."},
    });
}

TEST(MarginsForm, TakesValuesOnEndAndKeepsThemWithinLimits) {
    // In "4x5" the letter is ignored and Left takes back the 5. Values that are too large are cut
    // to the limit, 200 to 132 on the right and 999 to 40 on the left, while Esc drops the whole
    // entry.
    const struct {
        std::string keys;
        std::string first_row;
        std::string answer;
    } cases[] = {
        {"<End>", "0               Right Margin   79", "n"},
        {"4x5<Left><Tab>200<Tab>Y<End>", "4               Right Margin   132", "y"},
        {"<Shift-Tab>y<Up>999<End>", "40              Right Margin   79", "y"},
        {"7<Down>y<Esc>", "0               Right Margin   79", "n"},
    };
    for (const auto& c : cases) {
        editor pc;
        // The second F4 opens the form again with the values that were kept, and the keys run out
        // while it is on the screen.
        pc.edit("<F4>" + c.keys + "<F4>");
        EXPECT_EQ(pc.row(3), "            Left Margin         " + c.first_row) << c.keys;
        EXPECT_EQ(pc.row(6), "            Justify?            " + c.answer) << c.keys;
    }
}

}  // namespace
}  // namespace kelvora::klve
