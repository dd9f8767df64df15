/*
 * Opens the help viewer from its launcher, from the editor, from klv's menus and straight from the
 * command line. The interactive tests type keys and wait for a text of the screen that should
 * follow: Esc leads from a topic to the index, and Esc there ends the viewer, while in the
 * editor's help one Esc leads straight back to the text. The later tests do without a terminal and
 * judge the viewer by its exit code and error output when the help file is missing, a pipe, a
 * socket or a device.
 */
#include <gmock/gmock.h>

#include "support/host_files.h"
#include "support/terminal_session.h"

namespace kelvora::test {
namespace {

using testing::HasSubstr;

// Seen on the index alone among the screens these tests visit, so it tells the index from a topic.
constexpr std::string_view index_screen = "I N S T R U C T I O N S";

TEST(Help, TheLauncherOpensATopicThatLeadsToOthersAndBack) {
    const temp_directory directory;
    terminal_session terminal({installed_path("helpstart"), "dbget"}, directory.path());
    ASSERT_TRUE(terminal.shows("DBGET conditions, file, field"));
    terminal.type("<Right><Enter>");
    ASSERT_TRUE(terminal.shows("DBCLOSE file"));
    terminal.type("<Enter>");
    ASSERT_TRUE(terminal.shows("DBGET conditions, file, field"));
    // The p prints the topic to `klv.prn`, which is read once the viewer has ended and the file is
    // complete.
    terminal.type("p<Esc>");
    ASSERT_TRUE(terminal.shows(index_screen));
    terminal.type("<Esc>");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_TRUE(terminal.is_restored());
    EXPECT_THAT(directory.read("klv.prn"), HasSubstr("Page - 1 of Kelvora Help for DBGET"));
}

TEST(Help, ALauncherWithoutAViewerAsksForDriveB) {
    const temp_directory directory;
    // Only the launcher is copied, so no viewer lies beside it. Drive B: is set to the installed
    // directory, where the launcher finds one after Enter.
    std::filesystem::copy(installed_path("helpstart"), directory / "helpstart");
    terminal_session terminal({directory / "helpstart"}, directory.path(),
                              {.environment = {"KLV_DRIVE_B=" + installed_path("").string()}});
    ASSERT_TRUE(terminal.shows("Insert 'Sample Files' Disk in Drive B"));
    terminal.type("<Enter>");
    ASSERT_TRUE(terminal.shows(index_screen));
    terminal.type("<Esc>");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Help, F1InTheEditorSaysHowToSaveAndOneEscLeadsBack) {
    const temp_directory directory;
    directory.write("note.txt", "the edited text\n");
    terminal_session terminal({installed_path("klve"), "note.txt"}, directory.path(), {.rows = 23});
    ASSERT_TRUE(terminal.shows("the edited text"));
    terminal.type("<F1>");
    ASSERT_TRUE(terminal.shows("F12 F12 F12 F6"));
    ASSERT_TRUE(terminal.shows("Esc-Topics"));
    terminal.type("<Esc>");
    EXPECT_TRUE(terminal.shows("the edited text"));
}

TEST(Help, EachMenuOfKlvOpensItsTopicAndGetsTheScreenBack) {
    const temp_directory directory;
    directory.write("tyres.kbs", "ACTIONS FIND tyre; ASK tyre: \"How does the tyre feel?\";");
    terminal_session terminal({installed_path("klv"), "tyres"}, directory.path());
    // The rows build on one another in a single session: `keys` lead from where the row before
    // ended to the next menu, and `stays` is a text that must be back once help is left. In the
    // last row q leaves the options, c starts the consultation and / opens the menu at its
    // question.
    const struct {
        std::string keys, menu, help_item, topic, stays;
    } menus[] = {
        {"", "WhatIf", "1", "MENU", "tyres.kbs is loaded."},
        {"o", "Windows", "1", "OPTIONS", "tyres.kbs is loaded."},
        {"qc/", "Why", "5", "QUESTIONS", "How does the tyre feel?"},
    };
    for (const auto& step : menus) {
        terminal.type(step.keys);
        ASSERT_TRUE(terminal.shows(step.menu));
        terminal.type(step.help_item);
        ASSERT_TRUE(terminal.shows("Esc-Topics"));
        // The name of the topic closes the top row, which shows that the menu opened its own topic
        // and not just some help.
        EXPECT_THAT(terminal.row_text(0), testing::EndsWith(" " + step.topic));
        terminal.type("<Esc>");
        ASSERT_TRUE(terminal.shows(index_screen));
        terminal.type("<Esc>");
        ASSERT_TRUE(terminal.shows(step.stays));
        // The old text can return while parts of the index are still on the screen, so both are
        // awaited before the next keys are typed.
        ASSERT_TRUE(terminal.stops_showing(index_screen));
    }
    // The question is still open after the help, and has to take its answer as if nothing had come
    // between.
    terminal.type("soft<Enter>q");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

TEST(Help, TheFirstWordIsTheDriveSoAFileWithoutATopicTakesAnEmptyOne) {
    const temp_directory directory;
    std::filesystem::copy(installed_path("KLVHELP.CHP"), directory / "manual.CHP");
    // In the first line "dbget" is taken for the drive, which leaves no topic. The second needs
    // its empty word to keep "manual" in third place, and the third names an unknown topic. All
    // end at the index.
    const std::vector<std::vector<std::string>> command_lines{
        {"dbget"}, {"Z", "", "manual"}, {"Z", "no such topic"}};
    // Copied, not referenced, because the program's path is put in front of the words; `words[1]`
    // is then the first argument.
    for (std::vector<std::string> words : command_lines) {
        words.insert(words.begin(), installed_path("klvhelp").string());
        terminal_session terminal(words, directory.path());
        ASSERT_TRUE(terminal.shows(index_screen)) << words[1];
        terminal.type("<Esc>");
        EXPECT_EQ(terminal.wait_for_exit(), 0);
    }
}

TEST(Help, AMissingHelpFileLeavesOneLineAndAFailure) {
    const temp_directory directory;
    const command_result result =
        run_command({installed_path("klvhelp"), "Z", "", "absent"}, directory.path());
    EXPECT_EQ(result.exit_code, 1);
    // The viewer adds `.CHP` to the name it is given, and the message shows the full name.
    EXPECT_THAT(result.err, testing::StartsWith("klvhelp: absent.CHP: "));
}

TEST(Help, AHelpFileThroughAPipeIsReadAsAFileIs) {
    const temp_directory directory;
    // A pipe can't be rewound and doesn't tell its size, so the viewer has to manage with the
    // bytes as they come.
    const piped_file help(directory / "piped.CHP", read_file(installed_path("KLVHELP.CHP")));
    const command_result result =
        run_command({installed_path("klvhelp"), "L", "FILES", "piped"}, directory.path(), "\x1B");
    EXPECT_EQ(result.exit_code, 0) << result.err;
}

TEST(Help, ASocketWhereTheHelpFileIsSoughtIsPassedOver) {
    const temp_directory directory;
    // The socket takes the help file's own name in the current directory. The viewer must go on to
    // the installed file without a word about it.
    const bound_socket socket(directory / "KLVHELP.CHP");
    const command_result result =
        run_command({installed_path("klvhelp"), "L", "FILES"}, directory.path(), "\x1B");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
}

TEST(Help, AHelpFileThatIsADeviceLeavesOneLineAndAFailure) {
    const temp_directory directory;
    // A link with the right extension passes as a help file by name; only the kind of file behind
    // it tells.
    std::filesystem::create_symlink("/dev/null", directory / "null.CHP");
    const command_result result =
        run_command({installed_path("klvhelp"), "Z", "", "null"}, directory.path());
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "klvhelp: null.CHP: this is a device, not a file\n");
}

}  // namespace
}  // namespace kelvora::test
