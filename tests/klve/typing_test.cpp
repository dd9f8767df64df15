/*
 * Checks how typing, pasting, deleting, wrapping and cursor keys change the text and the screen.
 * Where one result tells enough, a test hands a table of name, starting text, keys and result to a
 * fixture helper; the pasting and cursor tests run the editor themselves to look at bells and
 * messages or the cursor too. In the texts \a is a soft return as wrapping makes it, \x83 opens a
 * settings line, and \x80 to \x82 follow the character whose style they give.
 */
#include "editor_fixture.h"

namespace kelvora::klve {
namespace {

using testing::HasSubstr;
using testing::Not;

// A row holds 132 columns, so this one has no room for another character.
const std::string full_row = repeat("x", 132);

TEST(Typing, PutsCharactersAndLineEndsIntoTheText) {
    // Tab stops lie at every fifth column. In the fourth case "x" goes to column 10, two
    // <Shift-Tab> go back to column 5, and the inserted "y" pushes "x" to column 11. In "own tab
    // stops" the first <F3> sets a stop at column 2 and the second removes the one at 5, so the
    // last line's two tabs reach 2 and 10.
    expect_saved({
        {"into an empty file", "", "ab<Enter><Enter>c", "ab\n\nc\n"},
        {"inserting", "ac\n", "<Right>b<End>d", "abcd\n"},
        {"overtyping", "abc\n", "<Ins>X<End>YZ", "XbcYZ\n"},
        {"beyond the line's end", "ab\ncd\n", "<Tab><Tab>x<Shift-Tab><Shift-Tab>y",
         "ab   y     x\ncd\n"},
        {"a command leaves the line end", "a\nb\n", "<Tab>x<Shift-F3>b<Enter>", "a    x\nb\n"},
        {"Enter does not break", "abcd\nef\n", "<Right><Right><Enter>X", "abcd\nXef\n"},
        {"Ctrl-Enter does", "abcd\n", "<Right><Right><Ctrl-Enter>X", "ab\nXcd\n"},
        {"on a soft return", "ab\acd\n", "<End><Ctrl-Enter>X", "ab\nXcd\n"},
        {"on the last row", numbered_lines(19), "<Ctrl-End><Right><Ctrl-Enter>X",
         numbered_lines(17) + "l\nXine 18\nline 19\n"},
        {"past column 132", "", full_row + "yz", full_row + "\nyz\n"},
        {"past column 132 above a line", "a\nb\n", "<Down><Left>x", "a\nxb\n"},
        {"no wrap outside Document mode", repeat("x ", 65) + "\n", "y",
         "y" + repeat("x ", 65) + "\n"},
        {"in a full row", full_row + "\n", "a<Esc><Ins>b", "b" + full_row.substr(1) + "\n"},
        {"styles", "", "<F7>a b<F8>c<F7>d<F8>e",
         "a\x81 b\x81"
         "c\x82"
         "d\x80"
         "e\n"},
        {"own tab stops", "", "ab<F3><Enter><Tab>c<Tab><F3><Enter><Tab><Tab>d",
         "ab\n  c\n          d\n"},
        {"print controls take no column",
         "\x18"
         "abcdefg\n",
         "<Tab>|",
         "\x18"
         "abcde|fg\n"},
        {"margins are tab stops", "", margins(2, 13) + "<Tab><Tab><Tab><Shift-Tab>x",
         "        x\a"},
        {"many screens", "", repeat("word<Enter>", 60), repeat("word\n", 60)},
    });
}

TEST(Pasting, KeepsThePastedLinesApartFromTheText) {
    const struct {
        std::string what;
        std::string keys;
        std::string expected;
    } cases[] = {
        {"at the top", "", "pasted A\npasted B\nexisting one\nexisting two\n"},
        {"within a line", "<Right><Right><Right>",
         "exipasted A\npasted B\nsting one\nexisting two\n"},
        {"after the text", "<Down><Down>", "existing one\nexisting two\npasted A\npasted B\n"},
    };
    for (const auto& c : cases) {
        editor pc("existing one\nexisting two\n");
        // A pasted line end breaks the line, where a typed <Enter> inside a line moves down
        // without breaking it.
        pc.user.type(c.keys).paste("pasted A\npasted B\n");
        EXPECT_EQ(pc.edit("<Alt-F6>y"), 0) << c.what;
        EXPECT_EQ(pc.file(), saved_form(c.expected)) << c.what;
    }
}

TEST(Pasting, TypesATabAsTheBlanksThatItStandsForInALoadedFile) {
    const std::string code = "\tif (x)\n\t\ty = 1;\nab\tc\n";
    editor loaded(code);
    // Loading already turns tabs into blanks, so a load and save gives the text that pasting the
    // same code must give.
    EXPECT_EQ(loaded.edit("<Alt-F6>y"), 0);
    // Drops the \x1A that ends a saved file, as more text follows here. The rest has \r\n line
    // ends already, so the first case adds its own in that form and does without saved_form.
    const std::string as_loaded = loaded.file().substr(0, loaded.file().size() - 1);
    // Tabs in a paste reach every eighth column: from column 3 a tab is 5 blanks, and when
    // overtyping its 8 blanks cover "existing" and "ab" the next two characters.
    const struct {
        std::string what;
        std::string keys;
        std::string paste;
        std::string expected;
    } cases[] = {
        {"inserting", "", code, as_loaded + "existing line\r\n\x1A"},
        {"within a line", "<Right><Right><Right>", "\tx", saved_form("exi     xsting line\n")},
        {"overtyping", "<Ins>", "\tab", saved_form("        abine\n")},
    };
    for (const auto& c : cases) {
        editor pc("existing line\n");
        pc.user.type(c.keys).paste(c.paste);
        EXPECT_EQ(pc.edit("<Alt-F6>y"), 0) << c.what << ": " << pc.message();
        EXPECT_EQ(pc.file(), c.expected) << c.what;
    }
}

const std::string paste_losses = "Characters were dropped from the paste.";

TEST(Pasting, LeavesOutWhatIsNotText) {
    // Typed, some of these codes are commands: Ctrl-Y deletes a line and Ctrl-T a word. Pasted,
    // they are dropped and the characters around them stay. Strings are split after a hex escape,
    // since a following "B" or "C" would be read as one more of its digits.
    const struct {
        std::string what;
        std::string paste;
        std::string expected;
    } cases[] = {
        {"Ctrl-Y",
         "A\x19"
         "B",
         "ABexisting line\n"},
        {"Ctrl-T",
         "A\x14"
         "B",
         "ABexisting line\n"},
        {"DEL and Backspace", "A\x7F\bB", "ABexisting line\n"},
        {"Ctrl-A, Ctrl-B",
         "\x01\x02"
         "C\n",
         "C\nexisting line\n"},
        {"Esc and Ctrl-P",
         "\x1B\x10"
         "D",
         "Dexisting line\n"},
        {"a style code", "E\x81", "Eexisting line\n"},
    };
    for (const auto& c : cases) {
        editor pc("existing line\n");
        pc.user.paste(c.paste).on_wait([&] { EXPECT_EQ(pc.message(), paste_losses) << c.what; });
        EXPECT_EQ(pc.edit("<Alt-F6>y"), 0) << c.what << ": " << pc.message();
        EXPECT_EQ(pc.file(), saved_form(c.expected)) << c.what;
        EXPECT_EQ(pc.user.bells, 0) << c.what;
        EXPECT_EQ(pc.printed(), "") << c.what;
    }
}

TEST(Pasting, TellsOnceForAPasteThatLostCharacters) {
    editor pc("existing line\n");
    pc.user.paste("ab").on_wait([&] { EXPECT_THAT(pc.message(), Not(HasSubstr("dropped"))); });
    // Two pastes in a row lose three characters between them, and one message answers for both.
    pc.user.paste("c\x01\x02")
        .paste(
            "\x03"
            "d")
        .on_wait([&] { EXPECT_EQ(pc.message(), paste_losses); });
    pc.user.type("<Right>").on_wait([&] { EXPECT_THAT(pc.message(), Not(HasSubstr("dropped"))); });
    // A prompt holds the message row, and so beeps.
    pc.user.type("<Shift-F3>").paste("x\x01\x02").on_wait([&] { EXPECT_EQ(pc.user.bells, 1); });
    pc.user.type("<Esc>");
    EXPECT_EQ(pc.edit("<Alt-F6>y"), 0);
    EXPECT_EQ(pc.file(), saved_form("abcdexisting line\n"));
}

TEST(Deleting, RemovesCharactersWordsAndLines) {
    // In "word, then blanks" the first <Ctrl-T> takes "two" and the second the three blanks behind
    // it. In "line" the third <Ctrl-Y> finds no line below "a" and changes nothing. A recalled
    // word brings its style codes back.
    expect_saved({
        {"Del",
         "a\x81"
         "bc\n",
         "<Del><Ctrl-G>", "c\n"},
        {"Del joins", "ab\ncd\n", "<End><Del>", "abcd\n"},
        {"Backspace", "", "abc<Backspace><Backspace>x", "ax\n"},
        {"Backspace at the start", "ab\n", "<Backspace>", "ab\n"},
        {"word, then blanks", "one two   three\n", "<Ctrl-F><Ctrl-T><Ctrl-T>", "one three\n"},
        {"word at a line end", "a\nb\n", "<End><Ctrl-T>", "ab\n"},
        {"word on the left", "one two\n", "<End><Ctrl-Backspace>", "one \n"},
        {"line", "a\nb\nc", "<Down><Ctrl-Y><Ctrl-Y><Ctrl-Y>", "a\n"},
        {"recall a word",
         "a\x80"
         "b cd\n",
         "<Ctrl-T><End><Ctrl-F10>",
         " cda\x80"
         "b\n"},
        {"recall a line", "a\nb\n", "<Ctrl-Y><Down><Ctrl-F10>", "b\na\n"},
        {"the gap keeps a blank", "a b c ddddd\n",
         margins(0, 7, 'y') + "<F2><Right><Right><Right><Del>", "a b c\addddd\n"},
    });
}

TEST(SettingsLines, CannotBeChanged) {
    // Keys pressed inside the settings line, and deletions that would join it to its neighbour,
    // leave the text as it is. In "by recalling" the word cut from the first line is not put back,
    // so that line stays empty.
    const std::string text = "a\n\x83set\n";
    expect_saved({
        {"from inside", text, "<Down><Right>x<Del><Ctrl-T><Ctrl-Backspace><Ctrl-Enter>", text},
        {"by Backspace", text, "<Down><End><Backspace>", text},
        {"by joining", text, "<End><Del>", text},
        {"by recalling", text, "<Ctrl-T><Down><Right><Ctrl-F10>", "\n\x83set\n"},
        {"but deleted whole", text, "<Down><Ctrl-Y>", "a\n"},
    });
}

TEST(WordWrap, BreaksAtTheMarginWhileTyping) {
    // Both margin columns belong to the line: 2 to 12 is 11 columns, where "three four" (10) fits
    // and "one two three" (13) does not. The justified row spreads 10 blanks over its three gaps
    // as 1, 4 and 5, which brings "d" to column 13, just before the soft return.
    expect_shown({
        {"ragged", "", margins(2, 12) + "one two three four<Enter>x",
         "  one two•\n  three four◄\n  x\n"},
        {"justified", "", margins(0, 14, 'y') + "a b c d eeeeeeee", "a b    c     d•\neeeeeeee\n"},
        {"a word wider than the line", "", margins(0, 4) + "abcdefgh", "abcdefgh\n"},
        {"above other text", "a\nb\n", margins(0, 6) + "<Tab>xyz<Enter>", "a   •\nxyz◄\nb◄\n"},
        {"on the last row", numbered_lines(17), margins(0, 6) + "<Ctrl-End><Down>abc defg",
         "line 2◄\n"},
        {"inserting into a full row", "aa bb " + repeat("c", 124) + "\n",
         margins(0, 8) + "<Ctrl-F>x<Del>", "aa xb•\n" + repeat("c", 80) + "\n"},
    });
}

TEST(Typing, SaysWhatItCannotDo) {
    // In "21 stops" the letters between the <F3> presses move the cursor, so each press asks for a
    // stop at a new column until there is one too many.
    expect_error({
        {"full row", full_row, "a", "Line too long."},
        {"nowhere to wrap", repeat("x", 20), margins(0, 9) + "a", "Line too long."},
        {"two words", "", margins(0, 9, 'y') + "ab cd efghij", "Line too long to justify."},
        {"21 stops", "", repeat("<F3>a", 4) + "<Tab>" + repeat("a<F3>", 2), "Too many tab stops."},
    });
}

TEST(Cursor, MovesAndScrolls) {
    const std::string text = "one  two\n" + numbered_lines(40, 2);
    // `beeps` counts the moves that cannot be made: at the start of the text <Left>, <Up> and
    // <Ctrl-Left> give 3.
    const struct {
        std::string keys;
        platform::position cursor;
        std::string top;
        int beeps = 0;
    } cases[] = {
        {"<Left><Up><Ctrl-Left>", {0, 0}, "one  two◄", 3},
        {"<Ctrl-Right>", {0, 5}, "one  two◄"},
        {"<End><Ctrl-Right>", {1, 0}, "one  two◄"},
        {"<End><Ctrl-Left><Ctrl-A>", {0, 0}, "one  two◄"},
        {"<Down><Ctrl-Left>", {0, 8}, "one  two◄"},
        {"<Ctrl-X><Ctrl-Z><Ctrl-D><Ctrl-D><Ctrl-S><Ctrl-E>", {1, 1}, "one  two◄"},
        {"<Ctrl-End><Right><Down>", {17, 1}, "line 2◄"},
        {"<Ctrl-End><End><Ctrl-Right>", {17, 0}, "line 2◄"},
        {"<Down><PgDn>", {1, 0}, "line 16◄"},
        {"<PgDn><Right><Up>", {0, 1}, "line 15◄"},
        {"<PgDn><Ctrl-Left>", {0, 7}, "line 15◄"},
        {"<PgDn><Left>", {0, 73}, ""},
        {"<PgDn><Left><Home>", {0, 0}, "line 15◄"},
        {"<Ctrl-End><PgDn><PgDn><PgDn>", {1, 0}, "line 40◄"},
        {"<Down><Ctrl-C><Ctrl-R>", {1, 0}, "one  two◄"},
        {"<Down><PgUp>", {0, 0}, "one  two◄"},
        {"<Ctrl-F3><Down><PgUp>", {1, 0}, "one  two◄"},
        {"<Ctrl-PgDn><Right><Down><End>", {12, 0}, "line 29◄", 3},
        {"<Ctrl-PgDn><Ctrl-Home>", {0, 0}, "line 29◄"},
        {"<Ctrl-PgDn><Ctrl-PgUp>", {0, 0}, "one  two◄"},
        {repeat("<Right>", 80), {0, 60}, ""},
        {repeat("<Right>", 120) + repeat("<Left>", 61), {0, 19}, ""},
        {"<F6><Esc><Shift-F1>", {0, 0}, "one  two◄", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        editor pc(text);
        pc.edit(c.keys);
        EXPECT_EQ(pc.cursor(), c.cursor);
        // After 80 <Right> the view has moved 20 columns, so column 80 shows at 60. 120 less 61 is
        // column 59, shown at 19 with the view moved by 40. The short first line is then out of
        // view, and its row is empty.
        EXPECT_EQ(pc.row(3), c.top);
        EXPECT_EQ(pc.user.bells, c.beeps);
    }
}

}  // namespace
}  // namespace kelvora::klve
