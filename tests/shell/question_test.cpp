/*
 * Plays short rule bases from start to end against scripted keys, to pin down how a question reads
 * an answer and what its Why, How and exit commands do. Rule bases come mainly from asking. They
 * go either to expect_answers, which compares what the run printed, or to screen_after, which
 * types the keys and returns the screen as it then stands. Separate klv_rig objects keep one
 * case's keys, files and output out of the next.
 */
#include <gmock/gmock.h>

#include "shell/klv_rig.h"

namespace kelvora::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Asks for x, after `statements`, and prints its values.
std::string asking(const std::string& declarations, const std::string& statements = "") {
    // The statements run before FIND opens the question, so a WINDEF among them decides which
    // window it appears in. {#x} prints the confidence as well, as in "a CF 100".
    return "AUTORUN; ASK x: \"Which?\"; " + declarations + " ACTIONS " + statements +
           " FIND x PRINT \"{#x}\";";
}

/// The choices c1 to c`count`.
std::string numbered_choices(int count) {
    std::string text = "CHOICES x: c1";
    for (int n = 2; n <= count; ++n) text += ", c" + std::to_string(n);
    return text + ";";
}

struct answer_case {
    std::string rule_base;
    std::string keys;
    std::string values;
};

void expect_answers(std::initializer_list<answer_case> cases) {
    for (const answer_case& c : cases) {
        klv_rig klv(c.rule_base);
        klv.user.type(c.keys);
        EXPECT_EQ(klv.run(), 0) << c.keys << klv.err.str();
        // Keys left over mean that the question closed too early, which the printed values alone
        // might not show.
        EXPECT_TRUE(klv.user.finished()) << c.keys;
        EXPECT_EQ(klv.printed(), c.values + "\r\n") << c.keys;
    }
}

// Enter marks the highlighted choice and End accepts the marks. Without a mark End leaves the
// question open: after <Enter><Del><End>, Right and Enter can still choose b. Values come out in
// the order of marking, so c at 100 is printed before a at 30.
TEST(Choices, AreMarkedAndThenAccepted) {
    const std::string single = asking("CHOICES x: a, b, c;");
    const std::string plural = asking("CHOICES x: a, b, c; MULTIVALUED: x;");
    const std::string at_once = asking("CHOICES x: a, b, c; NOCONFIRM;");
    expect_answers({
        {single, "<End><Esc><Enter><End>", "a CF 100"},
        {single, "<Enter><Right><Enter><Home><End>", "a CF 100"},
        {single, "<Enter><Del><End><Right><Enter><End>", "b CF 100"},
        {single, "<Home>5x5<Enter><End>", "a CF 55"},
        {single, "<Home>1019<Enter>-1<Enter>7/<End>", "a CF 7"},
        {single, "?", ""},
        {single, "/<Esc><Enter>?", "a CF 100"},
        {plural, "<Left><Enter><Right><Home>30<Enter><End>", "c CF 100\r\na CF 30"},
        {plural, "<Enter><Enter><Del><End>?", ""},
        {at_once, "<Right><Enter>", "b CF 100"},
        {asking("CHOICES x: a_choice_of_more_than_twenty;"), "<Enter><End>",
         "a choice of more than twenty CF 100"},
    });
}

// Eight choices in three columns leave c7 and c8 in the last row. Up from c1 therefore lands on
// c7, and Right twice goes to c8 and back. Left goes to c3, whose column ends at c6.
TEST(Choices, WrapRoundWithinTheirRowAndColumn) {
    const std::string options = numbered_choices(8) + "NOCONFIRM;";
    const std::string three_columns = asking(options);
    const std::string two_columns = asking(options, "WINDEF 1, 0, 0, 9, 41, 1");
    const std::string one_low_column = asking(options, "WINDEF 1, 0, 0, 4, 40, 1");
    expect_answers({
        {three_columns, "<Right><Right><Right><Enter>", "c1 CF 100"},
        {three_columns, "<Up><Right><Right><Enter>", "c7 CF 100"},
        {three_columns, "<Up><Left><Enter>", "c8 CF 100"},
        {three_columns, "<Left><Up><Enter>", "c6 CF 100"},
        {three_columns, "<Left><Down><Down><Enter>", "c3 CF 100"},
        {two_columns, "<Down><Enter>", "c3 CF 100"},
        {one_low_column, "<Right><Left><Enter>", "c2 CF 100"},
        {one_low_column, "<Up><Right><Enter>", "c8 CF 100"},
    });
}

// Three choices fill a row, so Down leads from a_b to e. A mark at 100 shows no number. The list
// keeps the underscore that a printed value loses.
TEST(Choices, ShowTheirMarksAndTheHighlight) {
    klv_rig klv(asking("CHOICES x: a_b, c, d, e; MULTIVALUED: x;"));
    EXPECT_THAT(
        klv.screen_after("<Home>100<Enter><Down><Home>55<Enter>", dialog_area),
        HasSubstr("Which?\n a_b ◄                    c                        d\n e 55◄\n"));
    EXPECT_EQ(klv.last_seen.at({2, 2}).attr, 0x20);
    EXPECT_EQ(klv.last_seen.at({3, 2}).attr, 0x78);
}

TEST(Choices, ScrollInAWindowThatIsTooLow) {
    klv_rig klv(asking(numbered_choices(8), "WINDEF 1, 0, 0, 4, 20, 1"));
    EXPECT_EQ(klv.screen_after("<Down><Down><Down><Enter>", {1, 1, 3, 19}), " c2\n c3\n c4 ◄\n");
}

TEST(Choices, ShowTheirMarksInAWindowThatIsTooNarrow) {
    const std::string narrow = asking("CHOICES x: abcdefghijkl;", "WINDEF 1, 0, 0, 4, 12, 1");
    EXPECT_EQ(klv_rig(narrow).screen_after("<Home>55<Enter>", {2, 1, 2, 11}), " abcde55◄i\n");
    EXPECT_EQ(klv_rig(narrow).screen_after("<Enter><Del>", {2, 1, 2, 11}), " abcdefghi\n");
}

// The blank typed first answers the warning. Up and Left then lead to the last choice kept: with
// 24 in three columns, from c1 to c22 and on to c24.
TEST(Choices, BeyondTheLimitAreLeftOutWithAWarning) {
    expect_answers({
        {asking(numbered_choices(30)), " <Up><Left><Enter><End>", "c24 CF 100"},
        {asking(numbered_choices(61) + "RUNTIMEMODE;"), " <Up><Left><Enter><End>", "c60 CF 100"},
    });
}

// Backspace, Del and Left each take away the last letter, so abcd shrinks to a before z is added.
// Of 45 letters 41 are kept. In the ranged case 10, the upper bound itself, is accepted.
TEST(TypedAnswer, TakesOnlyWhatItCanHold) {
    const std::string plain = asking("");
    const std::string ranged = asking("RANGE x: 1, 10;");
    expect_answers({
        {plain, "<Enter>a,\"b<Up><F5> 1<Enter>", "ab 1 CF 100"},
        {plain, "<Backspace>abcd<Backspace><Del><Left>z<Enter>", "az CF 100"},
        {plain, std::string(45, 'k') + "<Enter>", std::string(41, 'k') + " CF 100"},
        {plain, "?<Enter>", ""},
        {plain, "lost/<Esc>kept<Enter>", "kept CF 100"},
        {ranged, "11<Enter> 0.5<Enter> 5x<Enter> <Enter><Esc><Esc>10<Enter>", "10 CF 100"},
        {ranged, "?<Enter>", ""},
        {"AUTORUN; ACTIONS FIND x PRINT \"{x}\";", "", ""},
    });
}

TEST(TypedAnswer, TakesOnlyTheTextOfAPaste) {
    // Backspace, DEL, Esc and Ctrl-C, of which none may act as its key.
    klv_rig klv(asking(""));
    // The literal is split because \x1B directly before 2 would be read as one longer hex escape.
    // The final newline ends the answer in place of Enter.
    klv.user.paste(
        "4\b\x7F\x1B"
        "2\x03\n");
    EXPECT_EQ(klv.run(), 0) << klv.err.str();
    EXPECT_EQ(klv.printed(), "42 CF 100\r\n");
}

// The rule in the last case fires only if 20 is compared as a number: as text it would sort before
// 6.
TEST(TypedAnswer, IsTakenWithoutTheBlanksAroundIt) {
    const std::string plain = asking("");
    const std::string ranged = asking("RANGE x: 1, 90;");
    expect_answers({
        {plain, "  a b  <Enter>", "a b CF 100"},
        {plain, "   <Enter>x<Enter>", "x CF 100"},
        {ranged, " 20 <Enter>", "20 CF 100"},
        {ranged, " ?<Enter>", ""},
        {"AUTORUN; ASK x: \"Which?\"; ACTIONS FIND y PRINT \"{#y}\";"
         "RULE r IF x > 6 THEN y = more;",
         " 20<Enter>", "more CF 100"},
    });
}

TEST(TypedAnswer, OutsideItsRangeGetsAWarning) {
    klv_rig klv(asking("RANGE x: 1, 10;"));
    EXPECT_THAT(klv.screen_after("11<Enter>"),
                HasSubstr("Number needs to be from 1.000000 to 10.000000"));
}

TEST(TypedAnswer, NeverCoversItsQuestion) {
    // The line breaks start the question at ever lower rows, until the window has to scroll to
    // make room for the answer.
    for (int lines = 0; lines < 25; ++lines) {
        klv_rig klv(asking("", "DISPLAY \"" + std::string(lines, '\n') + "\""));
        EXPECT_THAT(klv.screen_after("ab", dialog_area), HasSubstr("Which?\n ab█\n")) << lines;
    }
    klv_rig narrow(asking("", "WINDEF 1, 0, 0, 3, 9, 1"));
    EXPECT_EQ(narrow.screen_after("abcdefghij", {1, 1, 2, 8}), "Which?\n fghij█\n");
}

// The ~ holds the program inside the rule's DISPLAY, so the screen is taken before the
// consultation can go on.
TEST(Answer, IsFinishedBeforeARuleThatItFiresWrites) {
    klv_rig klv(asking("CHOICES x: a, b; WHENEVER w IF x = a THEN DISPLAY \"fired~\";"));
    EXPECT_THAT(klv.screen_after("<Enter><End>", dialog_area),
                HasSubstr(" a ◄                      b\nfired\n"));
}

// ASKALL turns a, d and e into questions. With the answers 1 and 2, m gets one from told and two
// from bare, and the search for b then waits at e.
constexpr std::string_view reasons = R"(
    AUTORUN; ASKALL; MULTIVALUED: m;
    ACTIONS FIND a FIND m FIND b FIND c;
    RULE told IF a = 1 THEN m = one EXPLAIN "As a is {a}.";
    RULE bare IF a = 1 AND d = 2 THEN m = two CF 60;
    RULE last IF e = 1 THEN b = 1 EXPLAIN "With a at {a}, e decides.";)";

TEST(Why, ShowsTheRuleThatNeedsTheAnswer) {
    EXPECT_THAT(klv_rig(reasons).screen_after("/w"),
                AllOf(HasSubstr("[ WHY ]"), Not(HasSubstr("RULE"))));
    EXPECT_THAT(klv_rig(reasons).screen_after("1<Enter>/w", {11, 2, 18, 76}),
                StartsWith("RULE bare IF\na = 1 AND\nd = 2\nTHEN\nm = two CF 60\n"));
    EXPECT_THAT(klv_rig(reasons).screen_after("1<Enter>2<Enter>/w"),
                HasSubstr("With a at 1, e decides."));
}

// The keys arrive while e is being asked, so b has no value yet. The pages for m begin with its
// newest value, from bare, and a key leads on to told.
TEST(How, ShowsWhereEachValueCameFrom) {
    // The list begins with m, a, d and b.
    const std::pair<const char*, const char*> keys_and_page[] = {
        {"<Enter>", "RULE bare IF"},
        {"<Enter> ", "As a is 1."},
        {"<Right><Enter>", "it came from an answer"},
        {"<Down><Right><Enter>", "There are no values for that variable"},
        {"<Esc> ", "No variable was picked"},
    };
    for (const auto& [keys, page] : keys_and_page) {
        klv_rig klv(reasons);
        klv.user.type("1<Enter>2<Enter>/h");
        EXPECT_THAT(klv.screen_after(keys, {9, 10, 19, 78}),
                    AllOf(HasSubstr("[ HOW ]"), HasSubstr(page)));
    }
}

TEST(Exit, LeavesTheProgramFromAQuestion) {
    klv_rig klv(asking(""));
    klv.user.type("/e");
    EXPECT_EQ(klv.run(), 0);
    EXPECT_EQ(klv.printed() + klv.err.str(), "");
}

}  // namespace
}  // namespace kelvora::test
