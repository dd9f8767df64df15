/*
 * Runs whole consultations on a machine in memory. Each test gives klv_rig a rule base and the
 * keys a user would type, then checks the windows, the printed text or the files left behind. The
 * keys are used up in order by whatever is waiting for them, menu, question or list, so a string
 * such as "c<Enter>w<Enter>" only makes sense against the rule base it is typed for.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "shell/klv_rig.h"

namespace kelvora::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Enter at the question picks the first choice, soft, which gives patch with CF 90; Right and then
// Enter picks firm, which takes the ELSE branch to none.
constexpr std::string_view tyres = R"(
    ASK feel: "How does it feel?"; CHOICES feel: soft, firm; NOCONFIRM;
    ACTIONS FIND job DISPLAY "Job: {job}";
    RULE flat IF feel = soft THEN job = patch CF 90 CLROFF ELSE job = none;)";

TEST(Consultation, ShowsTheRulesTriedAndTheValuesFound) {
    klv_rig klv(tyres);
    // The rule is shown in a form of its own: CLROFF is left out, and none, written without a CF,
    // gets CF 100.
    EXPECT_EQ(klv.screen_after("c<Enter>", rules_area),
              "Trying flat\nRULE flat IF\nfeel = soft\nTHEN\njob = patch CF 90\n"
              "ELSE\njob = none CF 100\nFinding feel\n\n");
    // Reads the second window from the snapshot that screen_after took, since klv has run to its
    // end by now.
    EXPECT_THAT(screen_text(klv.last_seen, results_area),
                StartsWith("feel = soft CF 100\njob = patch CF 90\n\n"));
}

TEST(Consultation, ShowsAWorkedOutValueAsWrittenButKeepsItsResult) {
    klv_rig klv("ACTIONS h = (10 / 4) PRINT \"{h}\";");
    EXPECT_THAT(klv.screen_after("c", results_area), StartsWith("h = (10 / 4) CF 100\n"));
    EXPECT_EQ(klv.printed(), "2.500000\r\n");
}

TEST(Consultation, HidesItsRulesInRuntimeMode) {
    klv_rig klv("RUNTIMEMODE;" + std::string(tyres));
    EXPECT_THAT(klv.screen_after("c<Enter>r"),
                AllOf(HasSubstr("Job: patch"), HasSubstr("does not show its rules"),
                      Not(HasSubstr("feel ="))));
}

// Each case starts from a fresh machine. In the list of variables feel comes first and job is one
// step to the right. After w<Esc> job has no value any more, and a second c empties the results
// while its question waits.
TEST(Commands, ShowValuesAndRulesAndTryAnotherAnswer) {
    const struct {
        const char* keys;
        platform::box area;
        const char* start;
    } cases[] = {
        {"v<Enter>", dialog_area, "feel: no value\n"},
        {"c<Enter>v<Right><Enter>", dialog_area, "job: patch CF 90\n"},
        {"c<Enter>w<Esc>v<Right><Enter>", dialog_area, "job: no value\n"},
        {"c<Enter>w<Enter><Right><Enter>", {4, 1, 4, 78}, "Job: none\n"},
        {"c<Enter>c", results_area, "\n"},
        {"r<Enter>", rules_area, "RULE flat IF\n"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(klv_rig(tyres).screen_after(c.keys, c.area), StartsWith(c.start)) << c.keys;
    }
}

// One line is printed by each of the two consultations, the second one empty because x was
// answered with a question mark. If x were asked again, the q meant for the menu would go into the
// answer.
TEST(WhatIf, AsksOnceWhenTheAnswerIsNotKnown) {
    klv_rig klv("ASK x: \"Which?\"; ACTIONS FIND x PRINT \"{x}\";");
    klv.user.type("ca<Enter>w<Enter>?<Enter>q");
    EXPECT_EQ(klv.run(), 0) << klv.err.str();
    EXPECT_EQ(klv.printed(), "a\r\n\r\n");
}

// The third consultation is started by choosing y, which has no question of its own. It asks for x
// again, gets a, and still leaves y empty, although rule r would have made it b as in the first
// consultation.
TEST(WhatIf, AsksAgainWhatWasNotKnownAndLeavesAVariableWithoutAQuestionUnknown) {
    klv_rig klv(
        "ASK x: \"Which?\"; ACTIONS FIND x FIND y PRINT \"[{x}] [{y}]\";"
        "RULE r IF x = a THEN y = b;");
    klv.user.type("ca<Enter>w<Enter>?<Enter>w<Right><Enter>a<Enter>q");
    EXPECT_EQ(klv.run(), 0) << klv.err.str();
    EXPECT_EQ(klv.printed(), "[a] [b]\r\n[] []\r\n[a] []\r\n");
}

TEST(WhatIf, BeginsAgainAtTheFirstFormField) {
    klv_rig klv(R"(formfield a: 5, 5, 5; formfield b: 5, 7, 5;
        ACTIONS a = old b = old WHILETRUE b = old THEN END PRINT "{b}";)");
    // The rule base loops until field b changes. One Tab leads from a to b, so the same keys work
    // in the second consultation only if it starts at field a and not where the first one stopped.
    klv.user.type("c").after_polls(20).type_ahead("<Tab>").type("one<Enter>");
    klv.user.type("w<Enter>").after_polls(20).type_ahead("<Tab>").type("two<Enter>q");
    EXPECT_EQ(klv.run(), 0);
    EXPECT_EQ(klv.printed(), "one\r\ntwo\r\n");
}

TEST(PickList, MovesByEntryRowAndPage) {
    std::string rules;
    for (int n = 1; n <= 25; ++n) rules += base::format("RULE r%d IF a = 1 THEN b = 1;", n);
    // Names stand two to a row and six rows to a page. From r1, PgDn goes to r11 in the bottom
    // row, and Down then scrolls by one row, so r3 heads the page and r13 is current. Left and
    // Right stay within the row, which is why two Rights come back to r1.
    const struct {
        const char* keys;
        int first_on_page;
        int current;
    } cases[] = {
        {"<Up><Left>", 1, 2},
        {"<Right><Right>", 1, 1},
        {"<PgDn>", 1, 11},
        {"<PgDn><Down>", 3, 13},
        {"<Right><PgDn><PgDn><PgDn>", 21, 24},
        {"<Right><PgDn><PgDn><Down><Down><Right>", 15, 25},
        {"<PgDn><PgDn><PgUp><Up>", 9, 9},
        {"<Down><Right><PgUp>", 1, 2},
    };
    for (const auto& c : cases) {
        klv_rig klv(rules);
        // Checks the name at the top left of the list while it is still open; the Enter typed
        // below then closes it and shows the rule that was current.
        klv.user.type("r").type(c.keys).on_wait([&] {
            EXPECT_EQ(klv.screen({11, 7, 11, 20}), base::format("r%d\n", c.first_on_page))
                << c.keys;
        });
        EXPECT_THAT(klv.screen_after("<Enter>", rules_area),
                    StartsWith(base::format("RULE r%d IF", c.current)))
            << c.keys;
    }
}

TEST(PickList, ShowsTheCurrentNameWholeAndKeepsTheOthersApart) {
    const std::string stem(38, 'r');
    std::string rules;
    for (int n = 1; n <= 2; ++n) rules += base::format("RULE %s%d IF a = 1 THEN b = 1;", stem, n);
    for (int n = 3; n <= 13; ++n) rules += base::format("RULE r%d IF a = 1 THEN b = 1;", n);

    // The right-hand name starts 25 places in, so its neighbour is cut to 24 characters and a
    // blank. The second long name, of 39 characters, still fits in the 66 places of the row. When
    // the first long name is current it is shown whole and covers the place of the second.
    const std::string both = stem.substr(0, 24) + " " + stem + "2\n";
    const std::pair<const char*, std::string> keys_and_first_row[] = {
        {"r", stem + "1\n"},
        {"r<Right>", both},
        {"r<Down>", both},
        {"r<PgDn><Down>", base::format("%-25sr4\n", "r3")},
    };
    for (const auto& [keys, row] : keys_and_first_row) {
        EXPECT_EQ(klv_rig(rules).screen_after(keys, {11, 7, 11, 72}), row) << keys;
    }
}

TEST(PickList, OfNothingPicksNothing) {
    EXPECT_THAT(klv_rig("ACTIONS CLROFF;").screen_after("cw<Down><PgDn><PgUp><Left><Enter>"),
                AllOf(HasSubstr("2Consult"), Not(HasSubstr("WHAT IF"))));
}

TEST(Trace, RecordsTheNextConsultationOnly) {
    klv_rig klv("");
    klv.files.put("a.d/demo.kbs", tyres);
    // The first consultation answers soft and the second firm, so any trace of the second would
    // show in the file. The dot in the directory's name must not be taken for the start of an
    // extension.
    klv.user.type("otqc<Enter>c<Right><Enter>q");
    EXPECT_EQ(klv.run({"a.d/demo"}), 0);
    EXPECT_EQ(klv.files.get("a.d/demo.trc"),
              "Trying a.d/demo.kbs\r\n"
              "= yes CF 100\r\n"
              "!   job\r\n"
              "!   !   Trying flat\r\n"
              "!   !   !   feel\r\n"
              "!   !   !   !   chose soft CF 100\r\n"
              "!   !   = patch CF 90\r\n");
}

TEST(Trace, IsNamedLikeTheRuleBase) {
    // Only the last extension is replaced, in capitals or not, and the rest of the name keeps its
    // dots and its case.
    const std::pair<const char*, const char*> rule_base_and_trace[] = {
        {"my.rules.kbs", "my.rules.trc"},
        {"Demo.KBS", "Demo.trc"},
    };
    for (const auto& [rule_base, trace] : rule_base_and_trace) {
        klv_rig klv("");
        klv.files.put(rule_base, "ACTIONS x = 1;");
        klv.user.type("otqcq");
        EXPECT_EQ(klv.run({rule_base}), 0) << rule_base;
        EXPECT_NE(klv.files.get(trace), std::nullopt) << rule_base;
    }
}

TEST(Trace, EndsAtItsLimit) {
    // The loop's 600 assignments are more than the trace takes in; it stops at 501 lines.
    klv_rig klv("ACTIONS FOR i = 1 TO 600 x = 1 END;");
    klv.screen_after("otqc");
    EXPECT_EQ(std::ranges::count(klv.files.get("demo.trc").value(), '\n'), 501);
}

TEST(Picture, StaysUntilAKeyAndThenGivesWayToTheWindows) {
    klv_rig klv("ACTIONS GMODE 16 DISPLAY \"nowhere\" CLEARWIN WINSELECT 1;");
    // The picture must still be up while klv waits, even though the rule base goes on to use
    // windows after GMODE. The space typed next takes it down.
    klv.user.type("c").on_wait([&] { EXPECT_NE(klv.console.pixels(), nullptr); });
    EXPECT_THAT(klv.screen_after(" "), AllOf(StartsWith("┌──"), HasSubstr("2Consult")));
    EXPECT_EQ(klv.console.pixels(), nullptr);

    // No keys are given here, so a picture on show must not keep an AUTORUN rule base from ending.
    EXPECT_EQ(klv_rig("AUTORUN; ACTIONS GMODE 16;").run(), 0);
}

// ASKALL supplies the question for x, which has no ASK of its own. Whatever went before, the
// question must appear in text with no pixels left.
TEST(Picture, GivesWayToAQuestion) {
    for (const std::string before :
         {"GMODE 16", "GMODE 3", "GMODE 16 RUNEXE p, \"\"", "FOR i = 1 TO 30 TMODE END"}) {
        klv_rig klv("AUTORUN; ASKALL; ACTIONS " + before + " FIND x;");
        EXPECT_THAT(klv.screen_after(""), HasSubstr("What is the value of x?")) << before;
        EXPECT_EQ(klv.console.pixels(), nullptr) << before;
    }
}

TEST(PlantsExample, FindsTheCausesAndAdvises) {
    // Uses the shipped example, so a change to the questions or choices in plants.kbs can break
    // the keys below. In these lists Enter marks a choice and End finishes the answer.
    klv_rig klv(read_file(source_path("examples/plants/plants.kbs")));
    klv.user.type("c").on_wait(
        [&] { EXPECT_THAT(klv.screen(), HasSubstr("Enter marks a choice")); });
    klv.user.type("<Enter><Up><Enter><End>");  // Yellow and sticky leaves,
    klv.user.type("<Enter><End>");             // wet soil,
    klv.user.type("<Enter><End>3<Enter>");     // a cactus watered every three days,
    klv.user.type("<Enter><End>");             // a pot that drains,
    EXPECT_THAT(klv.screen_after("<Enter><End>", dialog_area),
                HasSubstr("pests CF 90\ntoo much water CF 88\n\nWhat to do:\n- Water only"));
}

}  // namespace
}  // namespace kelvora::test
