/*
 * Runs small knowledge bases through a headless engine and compares the facts, questions, traces
 * or failure messages that result. A run seeks a goal named after the knowledge base, which
 * carries out the ACTIONS. A FIND tries the rules that conclude a variable and asks the host if
 * they give no value. Storing a value can fire WHENEVER rules, which may store more values in
 * turn. Both searches and WHENEVER rules may nest only to a limited depth.
 */
#include "scenario.h"

namespace kelvora::test {
namespace {

using engine::msg;
using testing::ElementsAre;

TEST(Premises, HoldWithTheCertaintyOfTheValueThatSatisfiesThem) {
    // An empty certainty means that the premise failed. <> needs every value to differ, so "mixed
    // < > abc" fails although 12 differs, and < and > compare numbers, so "mixed > abb" fails too.
    // (pointer) is the text five, while (@pointer) follows that name to 5.
    const std::pair<std::string, std::string> premises[] = {
        {"five = 5.0", "90"},      {"five = 6", ""},
        {"five <> 5.0", "90"},     {"five <> 5", ""},
        {"five < 6", "90"},        {"five < 5", ""},
        {"five <= 5", "90"},       {"five > -1", "90"},
        {"five > 5", ""},          {"five > = 5", "90"},
        {"five < six", ""},        {"five = (2+3)", "90"},
        {"five = (pointer)", ""},  {"five = (@pointer)", "90"},
        {"five <> (none)", "90"},  {"five = (@none)", ""},
        {"mixed = ABC", "80"},     {"mixed > 10", "60"},
        {"mixed > abb", ""},       {"mixed < > abc", ""},
        {"mixed <> other", "60"},  {"mixed <> UNKNOWN", "80"},
        {"mixed = UNKNOWN", ""},   {"mixed > UNKNOWN", ""},
        {"none = unknown", "100"}, {"none <> UNKNOWN", ""},
        {"none <> 1", "100"},      {"none < 1", ""},
    };
    for (const auto& [premise, cf] : premises) {
        headless_engine klv;
        klv.run(
            "MULTIVALUED: mixed; ACTIONS five = 5 CF 90 pointer = five mixed = 12 CF 60 "
            "mixed = abc CF 80 FIND x; RULE r IF " +
            premise + " THEN x = y;");
        const engine::valnode* const concluded = klv.kb.variables.first_value("x");
        EXPECT_EQ(concluded ? std::to_string(concluded->cf) : "", cf) << premise;
    }
}

TEST(Certainty, FlowsFromPremisesToConclusions) {
    // OR binds tighter than AND: the first rule needs a or b, and also c. Its combinations are
    // min(80, 50) = 50 and min(60, 50) = 50, and together they give 50 + 50 * 50 / 100 = 75. A
    // conclusion's own CF scales that result, so 80 with CF 50 gives 40. Below the threshold of 20
    // a premise fails, and CF 19 leads to ELSE.
    expect_facts({
        {"ACTIONS FIND x; RULE r IF a = 1 OR b = 1 AND c = 1 THEN x = y;",
         "a = 1 CF 80; b = 1 CF 60; c = 1 CF 50; x = y CF 75",
         {{"a", {"1", 80}}, {"b", {"1", 60}}, {"c", {"1", 50}}}},
        // The groups of an inner rule do not mix with those of the rule that needs it.
        {R"(ACTIONS a = 1 CF 50 FIND x;
            RULE outer IF a = 1 OR b = 1 AND a = 1 THEN x = y;
            RULE inner IF a = 1 OR a = 1 THEN b = 1 CF 40;)",
         "a = 1 CF 50; b = 1 CF 30; x = y CF 65"},
        {"ACTIONS a = 1 CF 80 FIND x; RULE r IF a = 1, x = 5 CF 50;", "a = 1 CF 80; x = 5 CF 40"},
        {"ACTIONS a = 1 CF 20 FIND x; RULE r IF a = 1 THEN x = y;", "a = 1 CF 20; x = y CF 20"},
        {"ACTIONS a = 1 CF 19 FIND x; RULE r IF a = 1 THEN x = y ELSE x = n;",
         "a = 1 CF 19; x = n"},
        {"ACTIONS THRESHOLD = 0 FIND x; RULE r IF a = 1 THEN x = y;", "x = y CF 0"},
        {"ACTIONS c = 35.9 x = y CF c;", "c = 35.9; x = y CF 35"},
        {"ACTIONS c = 120 x = y CF c z = y CF none;", "c = 120; x = y; z = y"},
        {"ACTIONS c = word x = y CF c;", "c = word; x = y CF 0"},
    });
}

TEST(Certainty, ComesAtOnceFromMoreGroupsAndAlternativesThanCouldBeCounted) {
    // 20 groups of 20 alternatives, of which only the first of each holds.
    std::string group = "a = 1";
    for (int value = 2; value <= 20; ++value) group += base::format(" OR a = %d", value);
    // 20 such groups make 20^20 combinations, which do not fit in 64 bits, so the result cannot
    // come from trying them one by one.
    std::string premises = group;
    for (int more = 2; more <= 20; ++more) premises += " AND " + group;
    expect_facts({{"ACTIONS a = 1 CF 90 FIND x; RULE r IF " + premises + " THEN x = y;",
                   "a = 1 CF 90; x = y CF 90"}});
}

TEST(StoringAValue, ReplacesAddsOrCombines) {
    // Storing an equal value again combines certainties and keeps the newest spelling: 60 and 50
    // give 60 + 50 * 40 / 100 = 80, and 50 three times gives 50, 75 and 87 with the fraction
    // dropped. Another value replaces the old one unless the variable is MULTIVALUED or has a
    // range. Storing none changes nothing.
    expect_facts({
        {"ACTIONS x = red CF 60 x = RED CF 50;", "x = RED CF 80"},
        {"ACTIONS x = (6) CF 50 x = (2*3) CF 50 x = 6 CF 50 y = (6) CF 50 y = (7) CF 50;",
         "x = 6 CF 87; y = 7 CF 50"},
        {"ACTIONS x = red x = blue CF 40;", "x = blue CF 40"},
        {"MULTIVALUED: x; ACTIONS x = red CF 60 x = blue x = RED CF 50;", "x = blue, RED CF 80"},
        {"range x: 1, 9; ACTIONS x = 1 x = 2;", "x = 2, 1"},
        {"ACTIONS x = 1 x = (none) x = (@none) x = (@x);", "x = 1"},
        {"ACTIONS a = b b = c x = (a) y = (@a) x = (x);", "a = b; b = c; x = b; y = c"},
    });
}

TEST(BackwardChaining, TriesTheRulesThatConcludeAVariableInFileOrder) {
    // Rule "else" concludes x in its ELSE part alone and must not be tried for x; with a = 1 it
    // would otherwise store never_found. Rule "second" shows that a WHENEVER rule is tried as
    // well, and that X and x are the same variable.
    const std::string rules = R"(
        RULE no    IF a = 2 THEN x = wrong;
        RULE else  IF a = 2 THEN other = 1 ELSE x = never_found;
        RULE first IF a = 1 THEN side = effect x = first;
        WHENEVER second IF b = UNKNOWN THEN X = second;)";
    // The search for a variable with one value stops at the first rule that gives it, while a
    // MULTIVALUED one goes on to the last. In the case where x needs y and y needs x, the inner
    // search does not start x again: x counts as UNKNOWN, so y = 1 and then x = 1.
    expect_facts({
        {"ACTIONS a = 1 FIND x;" + rules, "a = 1; side = effect; x = first"},
        {"MULTIVALUED: x; ACTIONS a = 1 FIND x;" + rules,
         "a = 1; side = effect; x = second, first"},
        {"ACTIONS x = given FIND x;" + rules, "x = given"},
        {"ACTIONS goal = x FIND @goal;" + rules, "goal = x; x = second"},
        {"ACTIONS FIND x y = (x) x = late;", "x = late"},
        {"ACTIONS i = 2 FIND p[i]; RULE a IF i = 2 THEN p[i] = no; RULE b IF i = 2 THEN p[2] = "
         "yes;",
         "i = 2; p[2] = yes"},
        {"ACTIONS FIND x; RULE a IF y = 1 THEN x = 1; RULE b IF x = UNKNOWN THEN y = 1;",
         "x = 1; y = 1"},
        {"! nothing at all\n", ""},
    });
}

TEST(BackwardChaining, AsksOnceAndOnlyForWhatItNeeds) {
    headless_engine klv;
    klv.answers = {{"a", {"1"}}};
    // b is asked although a already holds, because an alternative can add certainty. c gets no
    // answer, so the rule fails before skipped is reached, and x itself is asked as a last resort.
    // r2 then uses c without asking again, as does the second FIND x for x; FORGET is what makes a
    // new question for a possible.
    klv.run(R"(MULTIVALUED: many;
               ACTIONS FIND x FIND many FIND x FORGET a FIND a;
               RULE r1 IF a = 1 OR b = 1 AND c = 1 AND skipped = 1 THEN x = 1;
               RULE r2 IF c = UNKNOWN THEN many = 1;)");
    EXPECT_EQ(joined(klv.asked), "a b c x a");
}

TEST(BackwardChaining, NestsTwentyLevelsDeep) {
    const auto chain = [](int length) {
        std::string text = "ACTIONS FIND v1;\n";
        for (int i = 1; i <= length; ++i) {
            text += base::format("RULE r IF v%d = 1 THEN v%d = 1;\n", i + 1, i);
        }
        return text;
    };
    EXPECT_EQ(failure_of(chain(18)), "");
    EXPECT_EQ(failure_of(chain(19)), "20: " + message(msg::find_too_deep));
}

TEST(BackwardChaining, FindsTheGoalUnderAnyFileName) {
    // The goal takes its name from the file, and brackets in a variable name otherwise mark an
    // index, as in p[2]. Here they must not be taken for one.
    headless_engine klv({.kbname = "a folder with a very long name [2]/and more/demo.kbs"});
    klv.run("ACTIONS x = 1;");
    EXPECT_EQ(klv.facts(), "x = 1");
}

TEST(BackwardChaining, ShowsAndTracesItsSteps) {
    headless_engine klv;
    klv.host.watching = true;
    klv.run("ACTIONS FIND x y = (none); RULE r IF a = UNKNOWN THEN x = (2*3) CF 90;");
    EXPECT_THAT(klv.host.shown,
                ElementsAre("finding test.kbs", "trying test.kbs", "test.kbs = yes CF 100",
                            "finding x", "trying r", "finding a", "x = (2*3) CF 90"));
    // The leading number is the depth, which grows by one for a search and by one for a rule being
    // tried, so a is at 5 below x at 3. The conclusion appears as it was written, (2*3), and not
    // as 6.
    EXPECT_THAT(klv.host.trace,
                ElementsAre("1 test.kbs", "2 Trying test.kbs", "2 = yes CF 100", "3 x",
                            "4 Trying r", "5 a", "4 = (2*3) CF 90", "2 = none CF 100"));
}

TEST(BackwardChaining, KnowsWhyItAsksAndHowItConcluded) {
    headless_engine klv;
    std::vector<std::string> reasons;
    klv.host.on_question = [&](engine::variable& wanted) {
        const engine::rule* const why = klv.inference.whyref();
        reasons.push_back(base::format("%s %s %d", wanted.name, why ? why->name : "-",
                                       klv.inference.tracedepth()));
        klv.inference.assignval(wanted, "1");
    };
    klv.run(
        R"(ACTIONS FIND x FIND b; RULE r IF a = 1 THEN x = 1; WHENEVER w IF b = 1 THEN FIND c;)");

    // A question is one level deeper than the search that led to it: a was at 5, so its question
    // is at 6. For c, sought from the conclusion of a WHENEVER rule, there is no rule to name as
    // the reason.
    EXPECT_THAT(reasons, ElementsAre("a r 6", "b test.kbs 4", "c - 6"));
    EXPECT_EQ(klv.inference.whyref(), nullptr);
    // A value remembers the rule that concluded it, and one given as an answer has none. The
    // lookup of "R" also shows that rule names ignore case.
    EXPECT_EQ(klv.kb.variables.first_value("x")->rule, klv.kb.findrule("R"));
    EXPECT_EQ(klv.kb.variables.first_value("a")->rule, nullptr);
}

TEST(WheneverRules, FireWhenAPremiseVariableGetsAValue) {
    // Storing the same value again fires the rule again, so the first case counts b = 1 and the
    // second a = 1 and ends with n = 2. A rule that names the variable in two premises still fires
    // once for one change. In the third case x gets full certainty although its premise has CF 30.
    expect_facts({
        {"WHENEVER w IF a = 1 AND b = 1 THEN n = (n+1); ACTIONS a = 1 b = 1 a = 1 a = 2;",
         "a = 2; b = 1; n = 2"},
        {"WHENEVER w IF a > 0 AND a < 9 THEN n = (n+1) ELSE m = (m+1); ACTIONS a = 1 a = 9;",
         "a = 9; m = 1; n = 1"},
        {"WHENEVER w IF b = 1 OR a = 1 THEN x = y; ACTIONS a = 1 CF 30;", "a = 1 CF 30; x = y"},
        {"WHENEVER old IF a = 1 THEN x = old; WHENEVER new IF a = 1 THEN x = new; ACTIONS a = 1;",
         "a = 1; x = old"},
        {"WHENEVER w IF a = 1 THEN FIND b; ACTIONS FIND a;",
         "a = 1; b = 2",
         {{"a", {"1"}}, {"b", {"2"}}}},
        {"WHENEVER w IF n < 21 THEN n = (n+1); ACTIONS n = 1;", "n = 21"},
    });
}

TEST(WheneverRules, MayNotFireEachOtherWithoutEnd) {
    // The limit is 20 firings inside each other. From n = 1, "n < 21" fires 20 times and ends
    // well, but "n < 22" needs a 21st. The second rule stores the value that n already has, which
    // still fires it again.
    for (const char* rule : {"IF n < 22 THEN n = (n+1);", "IF n = 0 THEN x = 1 ELSE n = 1;"}) {
        EXPECT_EQ(failure_of(std::string("ACTIONS n = 1; WHENEVER w ") + rule),
                  "1: WHENEVER w calls itself infinitely");
    }
}

TEST(DisplayObjects, AreRedrawnBeforeAValueIsStoredAndErasedByForget) {
    // Drawing gets both the old and the new value, the new one already evaluated, as in "1 to 6".
    // After FORGET b there is no old value, and FORGET ALL makes no erase call of its own.
    expect_calls({{"button b: 1, 2; ACTIONS b = 1 b = (2*3) FORGET b b = 7 FORGET ALL;",
                   "makeobj(b,12,1,2,-,-,-,-,-) drawobjs(b,- to 1) drawobjs(b,1 to 6) "
                   "eraseobjs(b) drawobjs(b,- to 7)"}});
}

TEST(Loops, RunTheirBodies) {
    // FOR and LOOPKNOWN run the body once before they test, so 5 TO 1 still makes one pass, while
    // WHILETRUE tests first. A limit written as n is not looked up; @n is. Counting stays exact
    // past 2^24 and stops at the largest 64-bit integer without wrapping. A WHENEVER rule sees the
    // counter's first value but not its later steps, and forgetting the counter ends the loop.
    expect_facts({
        {"ACTIONS FOR i = 1 TO 4 s = (s+i) END;", "i = 5; s = 10"},
        {"ACTIONS FOR i = 5 TO 1 s = (s+i) END;", "i = 6; s = 5"},
        {"ACTIONS n = 3 FOR i = 1 TO n s = (s+1) END;", "i = 2; n = 3; s = 1"},
        {"ACTIONS c = i n = 3 FOR @c = @n TO @n s = (i) END;", "c = i; i = 4; n = 3; s = 3"},
        {"ACTIONS FOR i = 32767 TO 32769 s = (s+1) END;", "i = 32770; s = 3"},
        {"ACTIONS FOR i = 16777215 TO 16777218 s = (s+1) END;", "i = 16777219; s = 4"},
        {"ACTIONS FOR i = 9223372036854775807 TO 1e99 END;", "i = 9223372036854775807"},
        {"ACTIONS FOR i = 1 TO 9 s = (s+1) FORGET i END;", "s = 1"},
        {"WHENEVER w IF i > 0 THEN n = (n+1); ACTIONS FOR i = 1 TO 3 END;", "i = 4; n = 1"},
        // Loops do not nest: both ENDs belong to the inner one.
        {"ACTIONS FOR i = 1 TO 2 FOR j = 1 TO 2 s = (s+1) END END;", "i = 1; j = 4; s = 2"},
        {"ACTIONS n = 0 WHILETRUE n < 3 THEN n = (n+1) END done = 1;", "done = 1; n = 3"},
        {"ACTIONS WHILETRUE n < 3, n = 9 END done = 1;", "done = 1"},
        {"ACTIONS LOOPKNOWN none s = (s+1) END;", "s = 1"},
        {"MULTIVALUED: v; ACTIONS v = 1 v = 2 LOOPKNOWN v POPVAL v, t s = (s*10+t) END;",
         "s = 21; t = 1"},
        {"ACTIONS FOR i = 1 TO 3 FORGET d FIND d s = (s+d) END; RULE r IF i > 0 THEN d = (i*2);",
         "d = 6; i = 4; s = 12"},
    });
}

TEST(Loops, NeedBothTheirEnds) {
    EXPECT_EQ(failure_of("ACTIONS\nWHILETRUE a = 1 THEN b = 1;"),
              "2: Missing END statement for WHILETRUE");
    // An END before its loop does not count as the end of that loop and is fatal as soon as it is
    // reached.
    EXPECT_EQ(failure_of("ACTIONS\nEND FOR i = 1 TO 2;"), "2: " + message(msg::end_without_loop));
}

TEST(Consultation, CanBeStoppedFromThePollAndRunAgain) {
    struct stop {};
    headless_engine klv;
    // The test is for exactly 100, so the host stops the endless loop once and lets the second run
    // pass.
    klv.host.on_poll = [polls = 0]() mutable {
        if (++polls == 100) throw stop{};
    };
    EXPECT_THROW(klv.run("ACTIONS FIND x; RULE r IF a <> 1 THEN x = 1 WHILETRUE ANY, END;"), stop);
    // The exception leaves through nested searches, whose depth must be back at 0 or the next run
    // would start with fewer levels. The x = 1 stored before the stop is also gone after that run.
    EXPECT_EQ(klv.inference.finddepth(), 0);
    klv.run("ACTIONS y = 1;");
    EXPECT_EQ(klv.facts(), "y = 1");
}

TEST(Consultation, OnlyAnEmptyWhiletrueLoopWaitsForTheUser) {
    struct stop {};
    const auto waits_in = [](std::string_view rules) {
        headless_engine klv;
        klv.host.on_poll = [polls = 0]() mutable {
            if (++polls == 10) throw stop{};
        };
        EXPECT_THROW(klv.run(rules), stop);
        return klv.host.awaited_input;
    };
    // Each of ten polls comes before a statement; every END of an empty loop waits.
    EXPECT_EQ(waits_in("ACTIONS WHILETRUE ANY, END;"), 7);
    // The FIND and the rule's conclusion use up two of the ten polls, which leaves 5 waits where
    // the loop above had 7.
    EXPECT_EQ(
        waits_in(
            "ACTIONS FIND done WHILETRUE done = no THEN END; RULE r IF a <> 1 THEN done = no;"),
        5);
    // These loops last beyond ten polls too, so the stop still ends them, but a statement in the
    // body or another kind of loop means no waiting.
    EXPECT_EQ(waits_in("ACTIONS WHILETRUE ANY, n = 1 END;"), 0);
    EXPECT_EQ(waits_in("ACTIONS FOR i = 1 TO 100 END;"), 0);
    EXPECT_EQ(waits_in("ACTIONS v = 1 LOOPKNOWN v END;"), 0);
}

TEST(Consultation, RunningOutOfMemoryIsAFatalError) {
    headless_engine klv;
    // The exception comes from the host in the middle of a search and must end as an ordinary
    // fatal error, with the line of the FIND.
    klv.host.on_question = [](engine::variable&) { throw std::bad_alloc(); };
    EXPECT_EQ(failure_of(klv, "ACTIONS FIND x;"), "1: " + message(msg::out_of_memory));
}

}  // namespace
}  // namespace kelvora::test
