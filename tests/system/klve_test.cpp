// The real klve: on a pseudo-terminal, with real files, and as klv's editor.

#include <gmock/gmock.h>

#include "support/host_files.h"
#include "support/terminal_session.h"

namespace kelvora::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The tests run klve in `work`, so a plain name given to `editing` means a file there.
struct Klve : testing::Test {
    std::vector<std::string> editing(const std::string& name) const {
        return {installed_path("klve"), name};
    }

    temp_directory work;
};

TEST_F(Klve, ChangesTheRuleBaseForTheNextConsultation) {
    // Two ways to ask for the same save. The file is written anew in each pass because the pass
    // before has changed it.
    for (const std::string save : {"<Alt-F6>", "<F12><F12><F12><F6>"}) {
        work.write("demo.kbs", "ACTIONS\nDISPLAY \"the first text\";\n");
        terminal_session terminal({installed_path("klv"), "demo"}, work.path());
        ASSERT_TRUE(terminal.shows("2Consult"));
        terminal.type("e");
        ASSERT_TRUE(terminal.shows("Editing: Old File demo.kbs"));
        // Down goes to the second line, two words to the right stands "first", and Ctrl-T deletes
        // it but leaves the space after it. With "second" typed there, the line reads "the second
        // text".
        terminal.type("<Down><Ctrl-Right><Ctrl-Right><Ctrl-T>second" + save);
        ASSERT_TRUE(terminal.shows("Save as \"demo.kbs\" (Y or N)?"));
        terminal.type("y");
        ASSERT_TRUE(terminal.shows("2Consult"));
        terminal.type("c");
        ASSERT_TRUE(terminal.shows("│the second text"));
        terminal.type("q");
        EXPECT_EQ(terminal.wait_for_exit(), 0);
        EXPECT_TRUE(terminal.is_restored());
    }
}

TEST_F(Klve, SavesThroughALinkAndKeepsPermissionsAndNeighbours) {
    // An unusual set of permissions, so that a file created with the defaults can't pass for one
    // that kept them.
    const auto permissions = fs::perms::owner_all | fs::perms::group_read;
    // The dot in the directory's name must not be taken for the start of the extension when the
    // name of the backup is made.
    work.write("v1.0/notes.txt", "old\n");
    // Differs from the edited file in case alone, and must neither be opened nor overwritten in
    // its place.
    work.write("v1.0/NOTES.TXT", "another file");
    fs::permissions(work / "v1.0/notes.txt", permissions);
    fs::create_symlink("v1.0/notes.txt", work / "link");
    // Its target doesn't exist yet. Saving has to create `v1.0/later.txt` and leave the link a
    // link.
    fs::create_symlink("v1.0/later.txt", work / "dangling");

    for (const std::string link : {"link", "dangling"}) {
        terminal_session terminal(editing(link), work.path());
        ASSERT_TRUE(terminal.shows("Editing:"));
        terminal.type("new<Alt-F6>y");
        ASSERT_EQ(terminal.wait_for_exit(), 0);
        EXPECT_TRUE(fs::is_symlink(work / link));
    }
    // "new" is typed in front of "old". On saving, the line end becomes CR LF and a 0x1A byte
    // closes the file, while the backup keeps the old bytes with their plain line feed.
    EXPECT_EQ(work.read("v1.0/notes.txt"), "newold\r\n\x1A");
    EXPECT_EQ(fs::status(work / "v1.0/notes.txt").permissions(), permissions);
    EXPECT_EQ(work.read("v1.0/notes.bak"), "old\n");
    EXPECT_EQ(fs::status(work / "v1.0/notes.bak").permissions(), permissions);
    EXPECT_EQ(work.read("v1.0/NOTES.TXT"), "another file");
    EXPECT_EQ(work.read("v1.0/later.txt"), "new\r\n\x1A");
}

TEST_F(Klve, OpensAndSavesTypedNamesAsTheyAreSpelt) {
    work.write("notes.txt", "old\n");
    work.write("More.TXT", "inserted\n");
    work.write("more.txt", "not this one\n");
    terminal_session terminal(editing("notes.txt"), work.path());
    ASSERT_TRUE(terminal.shows("Editing: Old File"));
    terminal.type("<Alt-F4>");
    ASSERT_TRUE(terminal.shows("Enter the name of the file you wish to insert:"));
    // Two files fit this name if case is ignored; "inserted" shows that the one spelt as typed was
    // taken.
    terminal.type("More.TXT<Enter>");
    ASSERT_TRUE(terminal.shows("inserted"));
    // The n declines the old name and "Copy" is typed instead. It keeps its capital and gets the
    // extension `.txt`; as `notes.txt` isn't written, it has no backup in the list below.
    terminal.type("<Alt-F6>nCopy<Enter>");
    ASSERT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_THAT(work.names(), ElementsAre("Copy.txt", "More.TXT", "more.txt", "notes.txt"));
    EXPECT_EQ(work.read("Copy.txt"), "inserted\r\nold\r\n\x1A");
}

TEST_F(Klve, SharesNoPageFileAndLeavesNoneAfterAHangUp) {
    // Builds 6000 numbered lines in the form in which klve saves, with CR LF and a closing 0x1A,
    // so that an unchanged file must come back byte for byte.
    const auto lines_of = [](const std::string& word) {
        std::string text;
        for (int n = 0; n < 6000; ++n) text += word + std::to_string(n) + "\r\n";
        return text + '\x1A';
    };
    work.write("a", lines_of("alpha"));
    work.write("b", lines_of("beta"));
    terminal_session first(editing("a"), work.path());
    terminal_session second(editing("b"), work.path());
    for (terminal_session* terminal : {&first, &second}) {
        ASSERT_TRUE(terminal->shows("Editing:"));
        // Going to the end, where the last line is numbered 5999, makes each editor work through
        // its whole text while the other is open.
        terminal->type("<Ctrl-PgDn>");
        ASSERT_TRUE(terminal->shows("5999"));
    }
    // One editor is cut off while the other still holds its text, so any file they shared would be
    // lost or spoilt for the first.
    second.hang_up();
    EXPECT_NE(second.wait_for_exit(), 0);
    first.type("<Alt-F6>y");
    EXPECT_EQ(first.wait_for_exit(), 0);
    // Compared inside EXPECT_TRUE so that a failure doesn't print thousands of lines.
    EXPECT_TRUE(work.read("a") == lines_of("alpha"));
    // The save adds `a.bak` and nothing else may be left, not even by the editor that was hung up.
    EXPECT_THAT(work.names(), ElementsAre("a", "a.bak", "b"));
}

TEST_F(Klve, TypesAllOfALongPasteAndKeepsItsLines) {
    std::string pasted;
    std::string saved;
    // Adds whole lines until the paste has at least 10,240 bytes. In the paste a line ends in CR,
    // as a terminal sends it, and in the saved file in CR LF.
    for (int n = 0; pasted.size() < 10'240; ++n) {
        const std::string line = "RULE " + std::to_string(n) + " IF a = b THEN c = d;";
        pasted += line + '\r';
        saved += line + "\r\n";
    }
    work.write("pasted", "existing\r\n");
    terminal_session terminal(editing("pasted"), work.path());
    ASSERT_TRUE(terminal.shows("Editing: Old File"));
    terminal.paste(pasted);
    // The paste ends in front of "existing". The typed Enter moves on to the line below without
    // splitting that one, so x gets a line of its own at the end.
    terminal.type("<Enter>x<Alt-F6>y");
    ASSERT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_TRUE(work.read("pasted") == saved + "existing\r\nx\r\n\x1A");
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(Klve, TakesAPasteAsTextOnly) {
    work.write("pasted", "existing line\r\n");
    terminal_session terminal(editing("pasted"), work.path());
    ASSERT_TRUE(terminal.shows("Editing: Old File"));
    // Ctrl-Y, Esc and an arrow key's bytes, a tab and an accented letter.
    terminal.paste("\tif (x)\x19\x1B[A\r\t\ty = 1;\xC3\xA9\r");
    ASSERT_TRUE(terminal.shows("Characters were dropped from the paste."));
    terminal.type("<Alt-F6>y");
    ASSERT_EQ(terminal.wait_for_exit(), 0);
    // The Ctrl-Y, the Esc and both bytes of the accented letter are dropped and not obeyed, which
    // leaves "[A" of the arrow key as plain text. Tabs become spaces up to the next multiple of 8:
    // one gives 8, two give 16, with no indent taken over from the line above.
    EXPECT_EQ(work.read("pasted"),
              "        if (x)[A\r\n                y = 1;\r\nexisting line\r\n\x1A");
}

TEST_F(Klve, ComesBackFromItsHelpOnAShortTerminal) {
    terminal_session terminal(editing("new"), work.path(), {.rows = 23});
    ASSERT_TRUE(terminal.shows("1Help"));
    terminal.type("typed before<F1>");
    ASSERT_TRUE(terminal.shows("Save and leave"));
    terminal.type("<Esc>");
    // The text typed before the help was opened exists only in the editor's memory, so seeing it
    // again shows that the visit has kept it.
    ASSERT_TRUE(terminal.shows("typed before"));
    terminal.type("<Alt-F8>");
    ASSERT_TRUE(terminal.shows("Quit editor without saving your changes"));
    terminal.type("y");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_TRUE(terminal.is_restored());
    // Leaving without saving must create neither the new file nor any other.
    EXPECT_THAT(work.names(), testing::IsEmpty());
}

TEST_F(Klve, RefusesADevice) {
    // Reading `/dev/zero` never comes to an end, so the refusal has to come before klve tries to
    // load the text.
    const command_result result = run_command(editing("/dev/zero"), work.path());
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "klve: /dev/zero: Access denied\n");
}

}  // namespace
}  // namespace kelvora::test
