/*
 * Runs the editor on scripted keys and checks what searching, replacing and repeating leave on the
 * screen and in the saved file. Names in angle brackets are key presses, and other characters are
 * typed as they stand. Screen row 3 is the first row of text, which the cursor calls row 0.
 */
#include "editor_fixture.h"

namespace kelvora::klve {
namespace {

using testing::EndsWith;

// The closing "n" answers the question put before the first change, so that the matches are
// changed without asking at each. A "y" there asks at each one.
std::string replace_all(const std::string& sought, const std::string& replacement) {
    return "<Shift-F7>" + sought + "<Enter>" + replacement + "<Enter>n";
}

TEST(Searching, PutsTheMatchOnTheTopRow) {
    // The first case passes over the "ab" under the cursor and "AB", so a search starts beyond the
    // cursor and minds case. The match at column 100 shows at column 60 because the view has moved
    // right by 40.
    const struct {
        std::string file;
        std::string keys;
        std::string top;
        int col;
        bool found = true;
    } cases[] = {
        {"ab\nAB\nx ab\n", "ab<Enter>", "x ab◄", 2},
        {"x\nab 1\nab 2\n", "ab<Enter><Shift-F9>", "ab 2◄", 0},
        {"x\n a\x81"
         "b\x80\n",
         "ab<Enter>", " ab◄", 1},
        {"x\n\x83 ab\n", "ab<Enter>", "► ab◄", 2},
        {"x\n a\ab\n1a\nb\n", "a<Ctrl-Enter>b<Enter>", "1a◄", 1},
        {"x\n a\nb\n1a\ab\n", "a<Alt-Enter>b<Enter>", "1a•", 1},
        {repeat(" ", 100) + "far\n", "far<Enter>", repeat(" ", 60) + "far◄", 60},
        {numbered_lines(20) + repeat("x", 132 * 20) + "end\n", "nd<Enter>", "end◄", 1},
        {numbered_lines(8000), "7999<Enter>", "line 7999◄", 5},
        {numbered_lines(8000), "none<Enter>", "line 1◄", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        editor pc(c.file);
        pc.edit("<Shift-F3>" + c.keys);
        EXPECT_EQ(pc.row(3), c.top);
        EXPECT_EQ(pc.cursor(), (platform::position{0, c.col}));
        EXPECT_EQ(pc.row(1).ends_with("Not Found"), !c.found);
    }
}

TEST(Replacing, ChangesWhatTheUserAgreesTo) {
    // New text is not searched again: "aaa" with "a" replaced by "aa" ends as six letters.
    expect_saved({
        {"once, then repeated", " a a a\n", "<Shift-F5>a<Enter>bb<Enter>y<Shift-F9>n<Shift-F9>y",
         " bb a bb\n"},
        {"adjacent ones", "aaa\n", replace_all("a", "aa"), "aaaaaa\n"},
        {"from the cursor on", "a\na\n", "<Down>" + replace_all("a", ""), "a\n\n"},
        {"each approved", "a a a a\n", "<Shift-F7>a<Enter>b<Enter>yyny<Esc>", "b a b a\n"},
        {"the first letter's style",
         "a\x81"
         "b\x80"
         "c\n",
         replace_all("ab", "x y"),
         "x\x81 y\x81"
         "c\n"},
        {"not in settings lines", "a\n\x83 a a\na\n", replace_all("a", "b"), "b\n\x83 a a\nb\n"},
        {"line ends", "a,b\n", replace_all(",", "<Ctrl-Enter>"), "a\nb\n"},
        {"markers stay", "zabcd\n",
         "<Ctrl-F3>b<Ctrl-F4><Home>" + replace_all("abc", "x") + "<Home><Ctrl-F8>", "d\n"},
        {"through the page file", repeat("some old words here\n", 4000),
         replace_all("old", "newer"), repeat("some newer words here\n", 4000)},
    });
}

TEST(Replacing, CountsItsChangesAndCanBeInterrupted) {
    for (const auto& [answer, count] :
         {std::pair{"n", "     3 Changes"}, {"y", "     0 Changes"}}) {
        editor pc("top\na a a\n");
        // The key typed ahead interrupts the run, and the answer then decides: "n" goes on to all
        // 3 changes, "y" stops before the first.
        pc.user.type(replace_all("a", "b")).type_ahead("x");
        pc.edit(answer);
        EXPECT_THAT(pc.row(1), EndsWith("Replace Complete"));
        EXPECT_THAT(pc.row(2), EndsWith(count));
        EXPECT_EQ(pc.row(3), "top◄");
    }
}

TEST(Repeating, NeedsAnOperationThatWasNotCancelled) {
    const std::string nothing = "I have no search operation to repeat.";
    // Cancelling forgets older operations too: in the second case a finished search comes before
    // the cancelled one.
    expect_error({
        {"none", " a", "<Shift-F9>", nothing},
        {"in a prompt", " a", "<Shift-F3>a<Enter><Shift-F5>a<Enter><Esc><Shift-F9>", nothing},
        {"at a match", " a", "<Shift-F5>a<Enter>b<Enter><Esc><Shift-F9>", nothing},
        {"before starting", " a", "<Shift-F7>a<Enter>b<Enter><Esc><Shift-F9>", nothing},
    });
}

TEST(SearchPrompt, TakesFortyCharactersAndNoControlLetters) {
    editor pc;
    // <Left> takes back the "b", which leaves 39 places. The bells are for Ctrl-S and for the
    // fortieth "x".
    pc.edit("<Shift-F3>ab<Left><Ctrl-S>" + repeat("x", 40));
    EXPECT_EQ(pc.row(1), "Search fwd for:       a" + repeat("x", 39) + "█");
    EXPECT_EQ(pc.user.bells, 2);
}

}  // namespace
}  // namespace kelvora::klve
