/*
 * Drives the menus of klv with typed keys and checks what they show, which programs they start and
 * what they save. Programs are not really run: the machine in memory records each call, and a test
 * can set a child function to act in the program's place. Files stay in a rig between runs, which
 * is how a saved layout is tried at the next start. Most key strings end with one q for each menu
 * level to leave, the last of which ends the program.
 */
#include <gmock/gmock.h>

#include "shell/klv_rig.h"

namespace kelvora::test {
namespace {

using call = platform::recording_runner::call;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Asks nothing, so c runs it through without further keys.
constexpr std::string_view hello = "ACTIONS DISPLAY \"hello\";";

TEST(MenuBar, FollowsTheKeysThroughTheTree) {
    // The name after the 2 tells which menu is open, and the help line tells which item is
    // current. Left stops at the first item, or two Lefts and two Rights would end where they
    // began, while seven Rights pass the end and come round to Help. Keys the menu has no use for
    // leave it as it was.
    const struct {
        const char* keys;
        const char* second_item;
        const char* help_line;
    } cases[] = {
        {"", "Consult", "Start a consultation"},
        {"<Left><Left><Right><Right>", "Consult", "Change one answer and consult again"},
        {"<Right><Right><Right><Right><Right>", "Consult", "Edit the current knowledge base"},
        {"<Right><Right><Right><Right><Right><Right><Right>", "Consult", "Read about this menu"},
        {"9<Up><Down><PgDn><Alt-F1>z", "Consult", "Start a consultation"},
        {"o", "Trace", "Write the next consultation to a trace file"},
        {"67", "Trace", "Write the next consultation to a trace file"},
        {"<F6><F5>", "Rules", "Move or resize the rules window"},
        {"OWq", "Trace", "Write the next consultation to a trace file"},
        {"ow<Esc><Esc>", "Consult", "Start a consultation"},
        {"<Enter>", "Consult", "Start a consultation"},
    };
    for (const auto& c : cases) {
        klv_rig klv(hello);
        EXPECT_THAT(klv.screen_after(c.keys, {23, 11, 23, 79}),
                    StartsWith("2" + std::string(c.second_item)))
            << c.keys;
        EXPECT_EQ(row_text(klv.last_seen, 24), " " + std::string(c.help_line)) << c.keys;
    }
}

TEST(MenuBar, LeavesTheProgramFromTheMainMenu) {
    // Inside the options the first q only goes back to the main menu, so it takes a second one to
    // leave.
    for (const char* keys : {"q", "<Esc>", "8", "oqq"}) {
        klv_rig klv(hello);
        klv.user.type(keys);
        EXPECT_EQ(klv.run(), 0) << keys;
        EXPECT_EQ(klv.screen(), std::string(25, '\n'));
    }
}

TEST(Help, OpensTheTopicOfTheMenuAndGivesTheScreenBack) {
    // The topic follows the place where help was asked for: the main menu, the options or, with
    // ASKALL providing a question for x, a consultation waiting for an answer.
    const std::pair<const char*, const char*> keys_and_topic[] = {
        {"h", "Menu"}, {"o<F1>", "Options"}, {"c/5", "Questions"}};
    for (const auto& [keys, topic] : keys_and_topic) {
        klv_rig klv("ACTIONS FIND x; ASKALL;");
        klv.files.put("/kelvora/klvhelp.com", "");
        EXPECT_THAT(klv.screen_after(keys), StartsWith("┌──"));
        EXPECT_THAT(klv.programs.calls, ElementsAre(call{"klvhelp.com", {"Z", topic}}));
    }
}

TEST(Help, AsksForTheDiskUntilItIsThereOrTheUserGivesUp) {
    klv_rig klv(hello);
    // The first request is given up with Esc. The second meets Enter while the file is still
    // missing, so the prompt stays; only then does the file appear, and the next Enter finds it.
    // One call in all shows that nothing was started before.
    klv.user.type("h<Esc>h<Enter>").on_wait([&] {
        EXPECT_THAT(klv.screen(status_area), StartsWith("Insert 'Sample Files' Disk in Drive B"));
        EXPECT_THAT(klv.programs.calls, IsEmpty());
        klv.files.put("/drives/B/klvhelp.com", "");
    });
    klv.user.type("<Enter>q");
    EXPECT_EQ(klv.run(), 0);
    EXPECT_THAT(klv.programs.calls, ElementsAre(call{"b:klvhelp.com", {"B", "Menu"}}));
}

TEST(Edit, RunsTheNamedEditorAndReadsTheRuleBaseAgain) {
    // An empty edname means klve.exe. Otherwise its first word names the editor, without the blank
    // before it, the option after it or the line end.
    const std::pair<const char*, const char*> edname_and_editor[] = {
        {"", "klve.exe"}, {" myedit.exe /x\r\n", "myedit.exe"}};
    for (const auto& [edname, editor] : edname_and_editor) {
        klv_rig klv("");
        klv.files.put("my rules.kbs", hello);
        klv.files.put("edname", edname);
        // Plays the editor by changing the file while klv waits for it. The c that follows prints
        // the new text only if klv has read the rule base again.
        klv.programs.child = [&](const call&) {
            klv.files.put("my rules.kbs", "ACTIONS PRINT \"changed\";");
        };
        klv.user.type("ecq");
        EXPECT_EQ(klv.run({"my rules"}), 0);
        EXPECT_THAT(klv.programs.calls, ElementsAre(call{editor, {"my rules.kbs"}}));
        EXPECT_EQ(klv.printed(), "changed\r\n");
    }
}

TEST(Edit, WarnsOfAnEditorThatDoesNotStartAndGoesOn) {
    klv_rig klv(hello);
    // An exception from the child stands for a program that cannot be started. The space then
    // closes the warning, and c shows that the old rule base still works.
    klv.programs.child = [](const call& c) {
        throw platform::file_error(platform::dos_error::file_not_found, c.program);
    };
    klv.user.type("e").on_wait([&] { EXPECT_THAT(klv.screen(), HasSubstr("did not start")); });
    EXPECT_THAT(klv.screen_after(" c", dialog_area), StartsWith("hello\n"));
}

TEST(Edit, EndsWithAFailureIfTheRuleBaseNoLongerLoads) {
    for (const bool removed : {false, true}) {
        klv_rig klv(hello);
        klv.programs.child = [&](const call&) {
            klv.files.put("demo.kbs", "nonsense");
            if (removed) klv.files.remove("demo.kbs");
        };
        klv.user.type("e q");
        EXPECT_EQ(klv.run(), 1);
        // Text that does not parse is reported with its line number, a missing file without one.
        EXPECT_THAT(klv.err.str(), StartsWith(removed ? "klv: demo.kbs: " : "klv: demo.kbs:1: "));
    }
}

TEST(Layout, IsSavedAndComesBackAtTheNextStart) {
    klv_rig klv(hello);
    // The numbers of a box are top, left, bottom and right. After End the arrows move the lower
    // right corner: two Ups bring the dialog's bottom from 11 to 9, and one Left brings the last
    // window's edge from 79 to 78. Without End the whole box moves, so the rules window goes up
    // from 12-22 to 11-21.
    klv.user.type("owd<End><Up><Up><Enter>r<Up><Enter>v<End><Left><Enter>sqqq");
    EXPECT_EQ(klv.run(), 0);
    EXPECT_EQ(klv.files.get("klv.cnf"), "0 0 9 79\r\n11 0 21 40\r\n12 41 22 78\r\n");
    // Row 10 is free between the bottom of the dialog and the top of the rules window, which the
    // default layout would not leave so.
    EXPECT_EQ(klv.screen_after("", {9, 0, 11, 1}), "└─\n\n┌─\n");
}

TEST(Layout, KeepsEveryWindowOffTheStatusRows) {
    // Fourteen Downs are more than there is room for. The dialog starts at rows 0 to 11 and stops
    // after eleven steps at 11 to 22, just above the status rows; after End only its bottom edge
    // goes down to 22. F2 starts the move from the main menu, so that case still has to go through
    // the options to save.
    const struct {
        const char* move;
        const char* then;
        const char* dialog;
    } cases[] = {
        {"owd", "s", "11 0 22 79"},
        {"owd<End>", "s", "0 0 22 79"},
        {"<F2>", "ows", "11 0 22 79"},
    };
    for (const auto& c : cases) {
        klv_rig klv(hello);
        std::string keys = c.move;
        for (int i = 0; i < 14; ++i) keys += "<Down>";
        klv.user.type(keys + "<Enter>").on_wait([&] {
            EXPECT_THAT(klv.screen(status_area), StartsWith(" 1")) << c.move;
        });
        klv.user.type(std::string(c.then) + "qqq");
        EXPECT_EQ(klv.run(), 0);
        EXPECT_EQ(klv.files.get("klv.cnf"),
                  std::string(c.dialog) + "\r\n12 0 22 40\r\n12 41 22 79\r\n")
            << c.move;
    }
}

// The s saves while the rule base keeps its rules hidden. All three boxes must still be in the
// file afterwards, or a later start without RUNTIMEMODE would lose its layout.
TEST(Layout, IsNotSpoiltBySavingInRuntimeMode) {
    klv_rig klv("RUNTIMEMODE;");
    const std::string saved = "1 1 9 70\r\n12 0 22 40\r\n12 41 22 79\r\n";
    klv.files.put("klv.cnf", saved);
    klv.user.type("owrvtsqqq");
    EXPECT_EQ(klv.run(), 0);
    EXPECT_EQ(klv.files.get("klv.cnf"), saved);
}

TEST(Layout, IsIgnoredUnlessItHoldsThreeUsableBoxes) {
    // In turn: no boxes, two boxes, a box too low to have an inside, a right edge of 2^32 + 79,
    // which would pass for 79 if cut to 32 bits, and a dialog that reaches into the status rows.
    // None of these dialogs starts at row 0, so a frame in the top left corner means that the
    // default layout was used.
    for (const char* text :
         {"", "2 0 9 79\n12 0 22 40\n", "2 0 9 79\n12 0 22 40\n12 41 13 79\n",
          "2 0 9 79\n12 0 22 40\n12 41 22 4294967375\n", "13 0 24 79\n12 0 22 40\n12 41 22 79\n"}) {
        klv_rig klv(hello);
        klv.files.put("klv.cnf", text);
        EXPECT_THAT(klv.screen_after(""), StartsWith("┌──")) << text;
    }
}

TEST(Options, WarnOfAFileThatCannotBeWritten) {
    for (const char* keys : {"ot", "ows"}) {
        klv_rig klv(hello);
        // A directory of the same name keeps klv from writing the trace or the layout. The space
        // closes the warning, and klv still has to end normally.
        klv.files.make_directory("demo.trc");
        klv.files.make_directory("klv.cnf");
        klv.user.type(keys).on_wait([&] { EXPECT_THAT(klv.screen(), HasSubstr("[ WARNING ]")); });
        klv.user.type(" qqq");
        EXPECT_EQ(klv.run(), 0) << keys;
    }
}

TEST(Options, SlowAddsATenthOfASecondToEachLineUntilFast) {
    const auto pauses_after = [](const std::string& keys) {
        klv_rig klv("ACTIONS x = 1;");
        klv.screen_after(keys + "qc");
        // Counts the pauses in tenths of a second from the time the simulated user's clock has
        // slept, so the test itself does not wait.
        return klv.user.slept / platform::duration(100);
    };
    // The goal is sought and concluded, and x is concluded.
    EXPECT_EQ(pauses_after("os"), 3);
    // A second s adds another tenth to each of the three lines, and f takes both away.
    EXPECT_EQ(pauses_after("oss"), 6);
    EXPECT_EQ(pauses_after("ossf"), 0);
}

}  // namespace
}  // namespace kelvora::test
