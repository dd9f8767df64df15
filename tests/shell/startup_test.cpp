/*
 * Starts the program with various command lines and makes it fail in various ways, then checks the
 * exit code, the screen and the text on standard error. Files, keys and child processes are
 * supplied by klv_rig, so a test sets them up first and calls run or screen_after last. Checks
 * that must see the screen during a wait are handed to on_wait beforehand, because the screen may
 * have changed once run returns.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "shell/alerts.h"
#include "shell/klv_rig.h"

namespace kelvora::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// An extension is cut from the first dot of the last component, so a.b.c becomes a.kbs, while the
// dot in ../rules.d/other belongs to a directory and stays. Case does not matter in recognising
// .kbs, and the name keeps its own spelling.
TEST(StartUp, TakesANameEndingInKbsAsItIsAndCutsAnyOtherExtensionInTheLastComponent) {
    const std::string long_name = std::string(90, 'd') + "/my rules [v2]";
    const std::pair<std::string, std::string> argument_and_file[] = {
        {"other", "other.kbs"},
        {"other.txt", "other.kbs"},
        {"a.b.c", "a.kbs"},
        {"my.rules.kbs", "my.rules.kbs"},
        {"v1.2/My.Rules.KBS", "v1.2/My.Rules.KBS"},
        {"./other", "other.kbs"},
        {"../rules.d/other", "/rules.d/other.kbs"},
        {long_name, long_name + ".kbs"},
    };
    for (const auto& [argument, file] : argument_and_file) {
        klv_rig klv("");
        klv.files.put(file, "AUTORUN; ACTIONS PRINT \"ran\";");
        EXPECT_EQ(klv.run({argument}), 0) << argument;
        EXPECT_EQ(klv.printed(), "ran\r\n") << argument;
    }
}

TEST(StartUp, TakesTheSecondArgumentAsTheDataDirectory) {
    klv_rig klv("AUTORUN; ACTIONS READLINE notes, x PRINT \"{x}\";");
    klv.files.put("data/notes", "found\n");
    klv.run({"demo", "data"});
    EXPECT_EQ(klv.printed(), "found\r\n");
}

// The screen begins alike in the three cases; standard error is what tells a missing file, a
// missing argument and a device apart.
TEST(StartUp, ShowsTheUsageWhenThereIsNoRuleBase) {
    const std::pair<platform::arguments, const char*> arguments_and_error[] = {
        {{"missing"}, "klv: missing.kbs: The rule base could not be opened.\n"},
        {{}, "klv: Usage: klv RULE-BASE [DATA-DIRECTORY]\n"},
        {{"zero"}, "klv: zero.kbs: this is a device, not a file\n"},
    };
    for (const auto& [arguments, error] : arguments_and_error) {
        klv_rig klv("");
        // It would never end, and what came first might be read as a rule base.
        klv.files.put_device("zero.kbs", "AUTORUN; ACTIONS PRINT \"ran\";");
        klv.user.type("x");
        EXPECT_EQ(klv.run(arguments), 1);
        EXPECT_THAT(klv.screen(), StartsWith("The rule base could not be opened.\nUsage: klv"));
        EXPECT_EQ(klv.err.str(), error);
    }
}

TEST(StartUp, StopsAtAMessageFileThatLacksLinesAndBlamesNoRuleBase) {
    std::vector<std::string_view> lines = base::split_lines(shipped_messages());
    lines.resize(200);
    std::string short_messages;
    // The split took the line ends away, so they are put back to give a file of exactly 200 lines.
    for (const std::string_view line : lines) short_messages.append(line) += '\n';
    klv_rig klv("ACTIONS FIND x; RULE r IF a = 1 THEN x = 1;");
    klv.files.put("klv.msg", short_messages);
    EXPECT_EQ(klv.run(), 1);
    EXPECT_EQ(klv.err.str(),
              "klv: klv.msg: this message file is unusable: it has 200 lines, and klv needs all "
              "360\n");
    EXPECT_EQ(klv.files.get("erpack"), std::nullopt);
}

TEST(Failure, IsShownAndThenNamedOnStandardErrorEvenIfNoKeyComes) {
    const struct {
        const char* rule_base;
        const char* on_screen;
        const char* on_standard_error;
    } cases[] = {
        {"ACTIONS x = 1;\nnonsense", "Error in line 2", "klv: demo.kbs:2: "},
        {"AUTORUN; ACTIONS THRESHOLD = 100;", "THRESHOLD must be", "THRESHOLD must be"},
        {"AUTORUN; ACTIONS GMODE 16 THRESHOLD = 100;", "[ ERROR ]", "THRESHOLD must be"},
        {"AUTORUN; ACTIONS FOR i = 1 TO 60 WINDEF 1, 1, 1, 5, 5, 1 END THRESHOLD = 100;",
         "[ ERROR ]", "THRESHOLD must be"},
        {"AUTORUN; ACTIONS r = 30\nWINDEF 1, @r, 5, 6, 30, 1;",
         "WINDEF 1 would take rows 30 to 36 and columns 5 to 35.",
         "demo.kbs:2: WINDEF 1 would take rows 30 to 36 and columns 5 to 35. A window is 2 x 2"},
    };
    for (const auto& c : cases) {
        klv_rig klv(c.rule_base);
        klv.user.on_wait([&] {
            // Null pixels mean text mode, which has to be back before the message is shown, even
            // after GMODE 16.
            EXPECT_EQ(klv.console.pixels(), nullptr);
            EXPECT_THAT(klv.screen(), HasSubstr(c.on_screen));
        });
        EXPECT_EQ(klv.run(), 1);
        // This shows that the wait was reached; otherwise the checks inside on_wait would not have
        // run at all.
        EXPECT_TRUE(klv.user.finished()) << c.rule_base;
        EXPECT_THAT(klv.err.str(), HasSubstr(c.on_standard_error));
    }
}

TEST(Failure, InAPictureIsShownOverTheWindowsThatTextModeGivesBack) {
    // THRESHOLD goes up to 99, so 100 is a dependable way to fail after the given actions.
    const auto failure_in = [](const std::string& actions) {
        return klv_rig("AUTORUN; ACTIONS " + actions + " THRESHOLD = 100;").screen_after("");
    };
    EXPECT_EQ(failure_in("GMODE 16 GLOCATE 1, 1 GDISPLAY \"picture\""), failure_in("TMODE"));
}

TEST(Failure, IsToldOnTheBareScreenWhenNoWindowIsLeft) {
    klv_rig klv("");
    klv.user.on_wait([&] {
        EXPECT_THAT(klv.screen(), StartsWith("Out of memory error\n(Press any key to go on)\n"));
    });
    // The qualified call goes past the rig's own run, so that the test can supply the program's
    // body and use up the windows itself.
    const int code =
        klv.memory_machine::run("klv", [](platform::machine& pc, const platform::arguments&) {
            winlib::window_stack windows{pc.console};
            winlib::keyboard keys{pc.console, windows};
            const engine::message_table messages = engine::loadmsgs(pc.files);
            shell::alerts errors{pc.console, windows, keys, messages};
            // With the maximum already open, the error message can get no window of its own and
            // has to go to the bare screen.
            for (int n = 1; n <= winlib::max_windows; ++n) {
                windows.winopen({0, 0, 0, 0}, {}, winlib::WF_SHOWN);
            }
            errors.fatalerror("THRESHOLD must be a number from 0 to 99.");
            return 1;
        });
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(klv.user.finished());
}

TEST(Failure, WaitsForNoKeyWithoutAUser) {
    klv_rig klv("nonsense");
    klv.user.offered = {};
    klv.user.type("x");
    EXPECT_EQ(klv.run(), 1);
    // The x stays unread, which proves that no key was waited for.
    EXPECT_FALSE(klv.user.finished());
}

TEST(Failure, OfMemoryIsAFatalError) {
    klv_rig klv("");
    klv.programs.child = [](const auto&) { throw std::bad_alloc(); };
    EXPECT_THAT(klv.screen_after("e"),
                AllOf(HasSubstr("[ ERROR ]"), HasSubstr("not enough memory")));
    EXPECT_EQ(klv.err.str(), "klv: There is not enough memory to go on.\n");
}

TEST(CtrlC, StopsALoopWhetherItComputesOrWaits) {
    for (const std::string body : {"y = 1", "DISPLAY \"~\"", "GETCH y", "FORGET y FIND y"}) {
        klv_rig klv("AUTORUN; ASKALL; ACTIONS x = 1 WHILETRUE x = 1 THEN " + body + " END;");
        // The polls let the loop get going before Ctrl-C comes. The text typed after it must stay
        // unread, since otherwise the loop outlived the key.
        klv.user.after_polls(50).type_ahead("<Ctrl-C>").type("never read");
        EXPECT_EQ(klv.run(), 1) << body;
        EXPECT_FALSE(klv.user.finished()) << body;
    }
}

}  // namespace
}  // namespace kelvora::test
