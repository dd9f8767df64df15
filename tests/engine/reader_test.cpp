/*
 * Checks what the reader makes of a rule base: words and comments, declarations, the state that a
 * second load keeps or resets, and syntax errors. Accepted input is judged by the facts, the host
 * calls or the stored variables that result. Rejected input is judged twice, by the error thrown
 * and by the file erpack, which holds the line, a tag and a repeat count. Several limits are
 * tested from both sides, with the longest accepted text in one test and one character more among
 * the mistakes.
 */
#include "scenario.h"

namespace kelvora::test {
namespace {

using engine::msg;
using testing::ElementsAre;

TEST(Lexer, SplitsWordsAndSkipsComments) {
    const std::string longest(39, 'w');
    // A comment runs from ! to the line end, so b=1 in the first case is skipped. The literal
    // after \x8D is split because the digit 1 would otherwise join the hex escape. IFFY is taken
    // for IF, and a comma ends the conditions as THEN would. The expression of 1 and 96 blanks
    // still fits; with 97 blanks it is an error in the test of mistakes.
    expect_facts({
        {"actions a=3.25!b=1\nb=.5 c=-_@#$%^&*?|[]\\ d=<;",
         "a = 3.25; b = .5; c = -_@#$%^&*?|[]\\; d = <"},
        {"ACTIONS\ta\a=\x8D"
         "1\f;\r\n\x1A",
         "a = 1"},
        {"ACTIONS a = " + longest + ";! no line end", "a = " + longest},
        {"ACTIONS a = 1 FIND x; RULE r IFFY a<=1, x = 1;", "a = 1; x = 1"},
        {"ACTIONS a = 1 x = ( a ) y = (1 +\n2);", "a = 1; y = 3"},
        {"ACTIONS x = (1" + std::string(96, ' ') + ");", "x = 1"},
        {"\xEF\xBB\xBF! byte-order mark\nACTIONS a = 1;", "a = 1"},
    });
}

TEST(Declarations, DescribeVariables) {
    headless_engine klv;
    const std::string longest(1000, 't');
    // Nine names are the most that one ASK takes, so j has a declaration of its own. The second
    // CHOICES replaces the list of b and leaves that of a. Inside quotes ! starts no comment, the
    // line feed is dropped and the tab becomes a blank.
    klv.load(
        "CHOICES a, b: yes, no; choices b: +; Ask a, b, c, d, e, f, g, h, i: \"one\r\n!two\t\";"
        "ASK j: \"" +
        longest + "\"; RANGE c: -5, 1e3; MULTIVALUED: d, e;");
    // The pointer is followed without a check, so this serves only for names that the rule base
    // has declared.
    const auto named = [&](const char* name) -> auto& {
        return *klv.kb.variables.findvar(name);
    };

    EXPECT_THAT(named("a").choices, ElementsAre("yes", "no"));
    EXPECT_THAT(named("b").choices, ElementsAre("+"));
    EXPECT_EQ(named("i").question.text(), "one\r!two ");
    EXPECT_EQ(named("j").question.text(), longest);
    EXPECT_TRUE(named("c").hasrange);
    EXPECT_EQ(named("c").low.text(), "-5");
    EXPECT_EQ(named("c").high.text(), "1e3");
    EXPECT_TRUE(named("e").plural);
    EXPECT_FALSE(named("f").plural);
}

TEST(Declarations, SetOptionsUntilTheNextLoad) {
    headless_engine klv;
    const auto options = [&] {
        const engine::run_options& set = klv.kb.options;
        return std::tuple(set.askall, set.autorun, set.runtimemode, set.confirmans,
                          set.bgcolor.value_or(-1), set.truthmin);
    };
    // This has to run, not just load, because THRESHOLD is a statement and sets truthmin when it
    // is carried out. Each later load starts from the defaults again: no background colour, shown
    // as -1, and a threshold of 20.
    klv.run("ASKALL; NOCONFIRM; BGCOLOR = 7; ACTIONS THRESHOLD = 50;");
    EXPECT_EQ(options(), std::tuple(true, false, false, false, 7, 50));
    klv.load("AUTORUN;");
    EXPECT_EQ(options(), std::tuple(false, true, false, true, -1, 20));
    klv.load("RUNTIMEMODE;");
    EXPECT_EQ(options(), std::tuple(false, false, true, true, -1, 20));
}

TEST(Declarations, MakeDisplayObjects) {
    // A dash marks an argument that was not given. With six numbers a gauge or track leaves the
    // fifth place empty and puts 6 and 7 last, and the fourth number of a formfield goes to the
    // fifth place. 800 and 250 are the largest coordinates a meter accepts, while a button takes
    // 900.
    expect_calls({
        {"button v: 900, 2, 3, 4;", "makeobj(v,12,900,2,3,4,-,-,-)"},
        {"meter v: 800, 250, 3, 4;", "makeobj(v,13,800,250,3,4,-,-,-)"},
        {"meter v: 1, 2, 3, 4, 5, 6, 7;", "makeobj(v,13,1,2,3,4,5,6,7)"},
        {"hgauge v: 1, 2, 3, 4, 6, 7;", "makeobj(v,14,1,2,3,4,,6,7)"},
        {"vgauge v: 1, 2, 3, 4;", "makeobj(v,15,1,2,3,4,-,-,-)"},
        {"track v: 1, 2, 3, 4, 6, 7;", "makeobj(v,21,1,2,3,4,,6,7)"},
        {"formfield v: 79, 24, 3, 5;", "makeobj(v,16,79,24,3,-,5,-,-)"},
        {"hotregion v: 1, 2, 3, 4;", "makeobj(v,18,1,2,3,4,-,-,-)"},
        {"lbutton v: 1, 2, 3, 4, Go;", "makeobj(v,19,1,2,3,4,Go,-,-)"},
        {"hypertext v: 1, 2, 3, 4, f;", "makeobj(v,20,1,2,3,4,f,-,-)"},
        {"hypertext v: 1, 2, 3, 4, f, 6, 7;", "makeobj(v,20,1,2,3,4,f,6,7)"},
        {"dbform f: 1, 2; DBFORM g: 3, 4, 5;", "makedbform(f,1,2,-) makedbform(g,3,4,5)"},
    });
}

TEST(Reloading, ReplacesRulesAndObjectsButKeepsWhatWasDeclared) {
    headless_engine klv;
    klv.run(R"(ASK a: "kept"; MULTIVALUED: a; button a: 1, 1; ACTIONS a = 0;
               WHENEVER w IF a = 1 THEN fired = 1; RULE old IF a = 1 THEN x = old;)");
    klv.host.calls.clear();
    // Two values in a show that it is still multivalued. The old rule and the WHENEVER would have
    // set x and fired, and the button would have reached the host again, had they outlived the
    // load.
    klv.run("ACTIONS a = 1 a = 2 FIND x;");
    EXPECT_EQ(klv.facts(), "a = 2, 1");
    EXPECT_THAT(klv.host.calls, testing::IsEmpty());
    EXPECT_EQ(klv.kb.variables.findvar("a")->question.text(), "kept");
}

// One faulty rule base with the outcome expected of it: the number of the line, counted from 1,
// the tag written to erpack and the text of the error.
struct mistake {
    std::string rule_base;
    int line = 1;
    std::string tag;
    std::string text;
};

// Takes both text and tag from the shipped messages; tag_of gives the number of the tag that
// belongs to the text.
mistake worded(std::string rule_base, msg text, int line = 1) {
    return {std::move(rule_base), line, message(tag_of(text)), message(text)};
}

mistake missing(std::string rule_base, std::string_view expected, int line = 1) {
    return {std::move(rule_base), line, message(msg::expected_tag),
            base::format(message(msg::expected), expected)};
}

TEST(SyntaxErrors, AreReportedWithTheirTextAndLine) {
    const std::string ten = "a, b, c, d, e, f, g, h, i, j";
    const std::string coordinates = "Illegal text coordinates";
    const mistake mistakes[] = {
        {std::string(40, 'w'), 1, "none", "Word too long"},
        {"ACTIONS\nDISPLAY \"a\nb\"\n\n", 3, "none", "Premature end of file"},
        {"ACTIONS DBCLOSE", 1, "none", "Premature end of file"},
        {"CHOICES a: x\n y;", 2, "none", "Missing comma"},
        {"CHOICES a: ; ASK", 1, "none", "Missing comma"},
        {"meter m: 801, 0, 0, 1;", 1, "none", coordinates},
        {"track m: 0, 251, 0, 1;", 1, "none", coordinates},
        {"formfield f: 65536, 0, 1;", 1, "none", coordinates},
        {"dbform f: 0, -1;", 1, "none", coordinates},
        {"ACTIONS x = (1" + std::string(97, ' ') + ");", 1, "MATH", "Error in math expression"},
        {"ACTIONS x = (1 +\n(2);", 2, "MATH", "Error in math expression"},
        {"ACTIONS WINDEF 0,", 1, "xxx", "Window number must be greater than zero"},
        {"ACTIONS WINDEF 10,", 1, "xxx", "Window number must be less than 10"},
        {"ACTIONS WINSELECT 10;", 1, "xxx", "Window number must be less than 10"},
        worded("! comment\nAUTORUN; ! more\n\nhello\n\n", msg::no_declaration, 4),
        worded(std::string(70'000, '\n') + "hello", msg::no_declaration, 70'001),
        worded("RULE r IF a = 1 THEN x = 1;\nELSE x = 2;", msg::no_declaration, 2),
        worded("MULTIVALUED: " + ten + ";", msg::no_declaration),
        worded("CHOICES " + ten + "\n: x;", msg::too_many_choice_names),
        worded("ASK " + ten + ": \"?\";", msg::too_many_ask_names),
        worded("BGCOLOR = 8;", msg::bgcolor_bad),
        worded("ASK a: \"" + std::string(1001, 't') + "\";", msg::text_too_long),
        worded("ASK a: \"open;\n", msg::text_too_long),
        worded("RULE r IF a += 1", msg::bad_before_equals),
        worded("RULE r IF a is 1", msg::operator_bad),
        worded("RULE r IF a = (1\n+\n2)\nx = 1;", msg::connective_bad, 4),
        worded("ACTIONS a = 1\nRULE r IF", msg::assignment_bad, 2),
        worded("ACTIONS FIND x\n", msg::assignment_bad),
        worded("RULE r IF a = 1 THEN x = 1 ELSE x = 2 ELSE x = 3;", msg::assignment_bad),
        worded("ACTIONS a = 1 CF 101;", msg::cf_bad),
        worded("ACTIONS a = 1 CF -1;", msg::cf_bad),
        worded("ACTIONS WKSREAD v, a1 b5, f;", msg::range_bad),
        worded("ACTIONS TEXTCOLOR = 32;", msg::textcolor_bad),
        worded("ACTIONS WINDEF 1, 20, 0, 5, 9, 0;", msg::window_box_bad),
        worded("ACTIONS WINDEF 1, 0, 70, 5, 10, 0;", msg::window_box_bad),
        worded("ACTIONS WINDEF 1, 0, 0, 1, 9, 0;", msg::window_box_bad),
        worded("ACTIONS WINDEF 1, -1, 0, 5, 9, 0;", msg::window_box_bad),
        missing("AUTORUN\n", ";"),
        missing("RULE r\na = 1", "IF", 2),
        missing("ASK a: what;", "\""),
        missing("ACTIONS WRITEVAL out.txt, v;", ","),
        missing("ACTIONS count = 1;", ","),
        missing("ACTIONS FOR i = 1 until 2", "to"),
        missing("ACTIONS WKSREAD v, ROW = (r, f;", ")"),
        missing("button b: 1, 2 3;", ";"),
        missing("hotregion h: 1, 2, 3, 4, 5;", ";"),
    };
    for (const mistake& each : mistakes) {
        // Cut to 80 characters, since one rule base is 70,000 line feeds long.
        SCOPED_TRACE(each.rule_base.substr(0, 80));
        // A new engine each time, so that no earlier record can raise the repeat count above 0.
        headless_engine klv;
        EXPECT_EQ(failure_of(klv, each.rule_base), base::format("%d: %s", each.line, each.text));
        EXPECT_EQ(klv.files.get("erpack"), base::format("%d\r\n%s\r\n0\r\n", each.line, each.tag));
    }
}

TEST(ErrorRecord, CountsRepeatsAndGoesWithACleanLoad) {
    headless_engine klv;
    const auto record_after = [&](std::string_view rule_base) {
        failure_of(klv, rule_base);
        return klv.files.get("erpack").value_or("none");
    };
    record_after("BGCOLOR = 8;");
    // The count rises when line and tag are the same as in the record, even though 8 has become 9.
    // Another line or another tag starts again at 0, and a load without errors removes the record.
    EXPECT_EQ(record_after("BGCOLOR = 9;"), "1\r\nBGCOLOR\r\n1\r\n");
    EXPECT_EQ(record_after("BGCOLOR = 9;"), "1\r\nBGCOLOR\r\n2\r\n");
    EXPECT_EQ(record_after("\nBGCOLOR = 9;"), "2\r\nBGCOLOR\r\n0\r\n");
    EXPECT_EQ(record_after("\nhello"), "2\r\nDECLARATION\r\n0\r\n");
    EXPECT_EQ(record_after(""), "none");
}

TEST(ErrorRecord, ThatCannotBeWrittenChangesNoOutcome) {
    headless_engine klv;
    klv.files.put("erpack", "1");
    // From here on each file operation fails, so the record can be neither replaced after the
    // error nor removed after the good load.
    klv.files.fault = [](auto, auto&) { return platform::dos_error::access_denied; };
    EXPECT_THROW(klv.load("hello"), engine::syntax_error);
    EXPECT_NO_THROW(klv.load(""));
}

}  // namespace
}  // namespace kelvora::test
