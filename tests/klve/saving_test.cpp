/*
 * Checks that saving puts the new text in place without losing the old one, whatever the name, the
 * size of the text or the state of the disk. The cases type a change, save, and compare the file,
 * often with the whole directory around it, so that a leftover work file shows up too. Callbacks
 * run while the editor waits for a key; they look at the screen and the disk in mid-session and
 * switch failures on or off.
 */
#include "editor_fixture.h"

namespace kelvora::klve {
namespace {

using platform::dos_error;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using operation = platform::memory_file_system::operation;
using directory = std::map<std::string, std::string>;

// Maps the names in a folder to their contents. An entry without contents, such as a subfolder,
// gets a placeholder, so it still counts in a comparison.
directory contents(editor& pc, const std::string& folder = "") {
    directory all;
    for (const std::string& name : pc.files.list(folder + "*.*")) {
        all[name] = pc.files.get(folder + name).value_or("(folder)");
    }
    return all;
}

TEST(Saving, KeepsTheOldTextInABackupAndTouchesNothingElse) {
    // Each case types an x in front of "old", and saving ends the last line with a return, hence
    // "xold\n".
    const std::string saved = saved_form("xold\n");
    // The backup's name replaces only the last extension, so notes.v1.txt gives notes.v1.bak and
    // leaves notes.bak alone. A leading dot does not start an extension, and a name that already
    // ends in .bak gets a second one. Files that merely look related, such as the a.$$$ beside a,
    // must survive, and a new file makes no backup.
    const struct {
        std::string name;
        directory before;
        std::string keys;
        directory after;
    } cases[] = {
        {"New Doc.TXT", {}, "old<Alt-F6>y", {{"New Doc.TXT", saved}}},
        {"a.txt",
         {{"a.txt", "old"}, {"a.bak", "older"}},
         "<Alt-F6>y",
         {{"a.txt", saved}, {"a.bak", "old"}}},
        {"a.bak", {{"a.bak", "old"}}, "<Alt-F6>y", {{"a.bak", saved}, {"a.bak.bak", "old"}}},
        {"notes.v1.txt",
         {{"notes.v1.txt", "old"}, {"notes.bak", "of notes.v2.txt"}},
         "<Alt-F6>y",
         {{"notes.v1.txt", saved}, {"notes.v1.bak", "old"}, {"notes.bak", "of notes.v2.txt"}}},
        {".bashrc",
         {{".bashrc", "old"}, {".bak", "of .profile"}},
         "<Alt-F6>y",
         {{".bashrc", saved}, {".bashrc.bak", "old"}, {".bak", "of .profile"}}},
        {"a.$$$", {{"a.$$$", "old"}}, "<Alt-F6>y", {{"a.$$$", saved}, {"a.bak", "old"}}},
        {"a.$$$", {}, "old<Alt-F6>y", {{"a.$$$", saved}}},
        {"a",
         {{"a", "old"}, {"a.$$$", "rescued"}},
         "<Alt-F6>y",
         {{"a", saved}, {"a.$$$", "rescued"}, {"a.bak", "old"}}},
        {"../work/a.txt",
         {{"a.txt", "old"}},
         "<Alt-F6>nCo.py<Enter>",
         {{"a.txt", "old"}, {"Co.py", saved}}},
        {"./a.txt",
         {{"a.txt", "old"}},
         "<Alt-F6><Esc><Alt-F6>n<Enter><Alt-F8>n<Alt-F8>y",
         {{"a.txt", "old"}}},
    };
    for (const auto& c : cases) {
        editor pc;
        for (const auto& [name, text] : c.before) pc.files.put(name, text);
        EXPECT_EQ(pc.edit("x" + c.keys, {c.name}), 0) << c.name;
        EXPECT_EQ(contents(pc), c.after) << c.name;
    }
}

TEST(Saving, UnderAnotherNameGoesWhereTheNameSays) {
    // The extension .txt is added when the last part of the name has none; the dot in my.docs does
    // not count. The tilde is an ordinary folder name.
    const struct {
        std::string typed;
        std::string saved_as;
    } cases[] = {
        {"../x", "/work/x.txt"},
        {"~/notes", "/work/sub/~/notes.txt"},
        {"my.docs/x", "/work/sub/my.docs/x.txt"},
        {"a; b", "/work/sub/a; b.txt"},
    };
    for (const auto& c : cases) {
        editor pc;
        pc.files.put("sub/doc.txt", "old\n");
        for (const char* folder : {"sub/~", "sub/my.docs"}) pc.files.make_directory(folder);
        pc.files.change_directory("sub");
        EXPECT_EQ(pc.edit("<Alt-F6>n" + c.typed + "<Enter>"), 0) << c.typed << ": " << pc.message();
        EXPECT_EQ(pc.files.get(c.saved_as), saved_form("old\n")) << c.typed;
    }
}

TEST(Saving, AsksBeforeReplacingAFileThatLostSomething) {
    // 140 letters are split after 132, which leaves a line of 8.
    const std::string wide = repeat("x", 140) + "\n";
    const struct {
        std::string file;
        std::string warning;
        std::string saved;
    } cases[] = {
        {"gr\xFCn\n", "Characters were dropped on loading.", "grn\n"},
        {numbered_lines(3000) + "\x1Arest", "Characters were dropped on loading.",
         numbered_lines(3000)},
        {wide, "Long lines were split.", repeat("x", 132) + "\nxxxxxxxx\n"},
        {"\f" + wide, "Characters were dropped and long lines split.",
         repeat("x", 132) + "\nxxxxxxxx\n"},
    };
    for (const auto& c : cases) {
        editor pc(c.file);
        pc.user.type("<Alt-F5>y").on_wait([&] {
            EXPECT_EQ(pc.message(), c.warning + "  Replace the file (Y or N)? █");
        });
        // After a no, the folder must hold the original bytes and nothing else, not even a backup.
        pc.user.type("n").on_wait([&] {
            EXPECT_EQ(contents(pc), (directory{{"doc.txt", c.file}}));
        });
        // The first y accepts the name, the second agrees to replace the file.
        EXPECT_EQ(pc.edit("<Alt-F6>yy"), 0);
        EXPECT_EQ(pc.file(), saved_form(c.saved));
    }
    // Saving under a new name overwrites nothing, so no question comes although a byte was
    // dropped; a second answer would be missing here and the result would not be 0.
    EXPECT_EQ(editor("\xFC").edit("<Alt-F6>ncopy<Enter>"), 0);
}

TEST(Saving, DoesNotAskWhenNothingWasLost) {
    // Style bytes take no room on the screen: these rows are 264 bytes long but 132 columns wide,
    // so they are not split.
    const std::string styled_row = repeat("x\x81", 132);
    // The long line lies below the first screen, where it is not shown before saving, and so it
    // keeps its 140 letters.
    const std::string unseen = numbered_lines(30) + repeat("x", 140) + "\n";
    expect_saved({
        {"tabs and line ends", "\ta\r\nb\rc\n\x1A", "", "        a\nb\nc\n"},
        {"full rows", repeat(styled_row + "\a", 20), "<PgDn>", repeat(styled_row + "\a", 20)},
        {"a long line that was never shown", unseen, "", unseen},
    });
}

TEST(Saving, WorksForATextTooLargeToPage) {
    const std::string text = numbered_lines(20'000);
    // In Document mode too, what is typed below the last line that the pages reach ends with a
    // hard return, rather than join the line after it.
    for (const std::string mode : {"", "<F9>"}) {
        editor pc(text);
        pc.user.type(mode + "x<Ctrl-PgDn>").on_wait([&] {
            EXPECT_THAT(pc.message(), HasSubstr("too large"));
        });
        EXPECT_EQ(pc.edit("<Esc>y<Alt-F6>y"), 0);
        EXPECT_TRUE(pc.file() == saved_form("x" + numbered_lines(13'111) + "y\n" +
                                            numbered_lines(20'000, 13'112)))
            << mode;
    }
}

TEST(Saving, LosesNothingWhicheverOperationFails) {
    // Part of it in pages, part in the window, part unread.
    const std::string old_text =
        repeat(repeat("x", 99) + "\n", 330) + "here\n" + numbered_lines(2500);
    const std::string new_text = saved_form("new" + old_text);
    bool failed = true;
    // Each pass fails one operation, the first, then the second and so on, until a pass gets
    // through without reaching the chosen one.
    for (int failing = 0; failed; ++failing) {
        SCOPED_TRACE(failing);
        editor pc(old_text);
        pc.files.put("doc.bak", "older");
        failed = false;
        int count = 0;
        // The last two operations, the latest first. An operation equal to the one two steps back
        // counts as a repeat, so in read, write, read, write only the first two are tried, and a
        // run of reads is cut short after two.
        std::optional<operation> previous[2];
        const auto fail_one = [&](operation what, const std::string&) -> std::optional<dos_error> {
            // Up to the moment the new text replaces it, the old file must be whole at each
            // operation.
            EXPECT_TRUE(pc.file() == old_text);
            // The pages are all alike: one of each run will do.
            const bool repeats =
                std::exchange(previous[1], std::exchange(previous[0], what)) == what;
            // The count goes up only for operations that are not skipped, since || stops at the
            // first true condition. Renames are tried even when they repeat.
            if ((repeats && what != operation::rename) || count++ != failing) return std::nullopt;
            failed = true;
            return dos_error::disk_full;
        };
        // The failures start only after the text is loaded, changed and searched, so the
        // operations counted belong to the save.
        pc.user.type("new<Shift-F3>here<Enter>").on_wait([&] { pc.files.fault = fail_one; });
        pc.user.type("<Alt-F6>y").on_wait([&] {
            // The disk works again from here on, so that the second attempt can succeed.
            pc.files.fault = nullptr;
            EXPECT_EQ(pc.message(), "Disk full on drive C:  Press Esc. █");
            EXPECT_THAT(pc.files.list("*.*"), ElementsAre("doc.bak", "doc.txt"));
            EXPECT_TRUE(pc.file() == old_text);
            // The backup may or may not have been replaced by the time of the failure, but it must
            // be one of the two complete texts.
            EXPECT_THAT(pc.files.get("doc.bak"), AnyOf("older", old_text));
        });
        ASSERT_EQ(pc.edit("<Esc><Alt-F6>y"), 0);
        EXPECT_TRUE(pc.file() == new_text);
        EXPECT_TRUE(pc.files.get("doc.bak") == old_text);
        // The pass without a failure must come after more than ten tried operations; otherwise the
        // loop would have ended having shown little.
        EXPECT_TRUE(failed || failing > 10);
    }
}

TEST(Saving, KeepsTheOldBackupAndLeavesNoNewFileWhenTheDiskIsFull) {
    editor pc("old");
    pc.files.put("doc.bak", "older");
    // Only writes fail, so files can still be created, and what was created has to be removed
    // again both for the same name and for a new one.
    pc.files.fault = [](operation what, const std::string&) {
        return what == operation::write ? std::optional(dos_error::disk_full) : std::nullopt;
    };
    pc.edit("x<Alt-F6>y<Esc><Alt-F6>ncopy<Enter><Esc>");
    EXPECT_EQ(contents(pc), (directory{{"doc.txt", "old"}, {"doc.bak", "older"}}));
    // The change is still on the screen after two failed saves, ready for another try.
    EXPECT_EQ(pc.row(3), "xold◄");
}

TEST(Saving, RefusesAReadOnlyFile) {
    editor pc("old");
    pc.files.make_read_only("doc.txt");
    pc.edit("x<Alt-F6>y");
    EXPECT_EQ(pc.message(), "Access denied  Press Esc. █");
    EXPECT_EQ(pc.file(), "old");
}

TEST(Disk, TakesNoPipeToEditToInsertOrToSaveOnto) {
    constexpr std::string_view refused = "Access denied  Press Esc. █";
    editor starting;
    starting.files.put_pipe("pipe.txt", "brought");
    EXPECT_EQ(starting.edit("<Esc>", {"pipe.txt"}), 1);
    EXPECT_EQ(starting.err.str(), "klve: pipe.txt: Access denied\n");

    for (const char* keys : {"<Alt-F4>pipe.txt<Enter>", "x<Alt-F6>npipe.txt<Enter>"}) {
        SCOPED_TRACE(keys);
        editor pc("old");
        pc.files.put_pipe("pipe.txt", "brought");
        std::string message;
        // The message is kept here because the keys that leave the editor follow and change the
        // screen.
        pc.user.type(keys).on_wait([&] { message = pc.message(); });
        pc.edit("<Esc><Alt-F8>y");
        EXPECT_EQ(message, refused);
        // The pipe still holds its bytes, so refusing it neither read from it nor wrote to it.
        EXPECT_EQ(pc.files.get("pipe.txt"), "brought");
        EXPECT_EQ(pc.file(), "old");
    }
}

TEST(Saving, OffersToRetryOnADriveThatIsNotReady) {
    editor pc("old\n");
    // The c gives up the first attempt. In the second, Esc is no answer and r tries again while
    // the drive is still missing, so the same question returns; the callback then creates the
    // drive and the capital R succeeds.
    pc.user.type("<Alt-F6>nb:copy<Enter>c<Alt-F6>nb:copy<Enter><Esc>r").on_wait([&] {
        EXPECT_EQ(pc.message(), "Not ready on B:.  Retry (R) or Cancel (C):  █");
        pc.files.make_directory("/drives/B");
    });
    EXPECT_EQ(pc.edit("R"), 0);
    EXPECT_EQ(pc.files.get("b:copy.txt"), saved_form("old\n"));
}

TEST(Updating, SavesAndGoesOnAtTheSamePlace) {
    editor pc;
    pc.edit(margins(4, 40) + repeat("a<Enter>", 20) + "b<Alt-F5>y");
    // In Document mode the unfinished last line ends with a soft return, and the margin of 4 is
    // not saved.
    EXPECT_EQ(pc.file(), saved_form(repeat("a\n", 20) + "b\a"));
    EXPECT_THAT(pc.row(0), HasSubstr("Old File"));
    EXPECT_EQ(pc.row(20), "b•");
    // Screen row 20 is text row 17. The cursor keeps its place, column 5, although the line read
    // back now starts at the left edge.
    EXPECT_EQ(pc.cursor(), (platform::position{17, 5}));
}

}  // namespace
}  // namespace kelvora::klve
