/*
 * Covers the editor around the text: its frame, command line, listings and help, long random key
 * sequences, and texts larger than its window. A test queues keys on pc.user and hands the last
 * ones to pc.edit, which runs the session to its end and returns the exit status. An on_wait
 * callback runs once the keys queued before it are used and the editor waits for more, so it can
 * look at the screen or change the files in mid-session.
 */
#include <random>

#include "base/ascii.h"
#include "base/text.h"
#include "editor_fixture.h"
#include "platform/code_page.h"
#include "platform/host/text_layout.h"

namespace kelvora::klve {
namespace {

using platform::dos_error;
using operation = platform::memory_file_system::operation;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The heading starts at column 48 and is 32 characters long, so the name is cut at the screen's
// edge. Margins 2 and 33 put ► and ◄ at those columns of the ruler, among tab stops every five
// columns.
TEST(Frame, ShowsTheFileTheSwitchesAndTheRuler) {
    editor pc;
    pc.edit(margins(2, 33) + "<Ins><F8>", {"A-rather-long-name.kbs"});
    EXPECT_EQ(pc.row(0), repeat(" ", 48) + "Editing: New File A-rather-long-");
    EXPECT_THAT(pc.row(22), StartsWith("+ ►  ▲    ▲    ▲    ▲    ▲    ▲  ◄ ▲"));
    EXPECT_EQ(pc.row(23),
              "Insert Off   Document On" + repeat(" ", 26) + "Boldface Off Underline On");
    EXPECT_EQ(pc.console.text().shape(), platform::cursor_shape::underline);
}

TEST(Frame, LabelsTheKeysForTheModifierHeld) {
    const std::string labels[] = {
        " 1Help   2Reform 3TabSet 4Margin 5Center 6       7Bold   8Ulin   9Dcumnt10Print",
        " 1       2       3Srch↓  4       5Rplc↓  6       7GbRpc↓ 8       9Rept↓ 10",
        " 1       2       3StrtBk 4EndBk  5CxlBk  6MoveBk 7CopyBk 8DelBk  9ChgAtr10Recall",
        " 1       2GbRfmt 3       4InsFil 5Update 6Save   7Dir    8Abandn 9      10",
    };
    for (int presses = 0; presses <= 4; ++presses) {
        editor pc;
        pc.edit(repeat("<F12>", presses));
        EXPECT_EQ(pc.row(24), labels[presses % 4]);
    }
}

/// The mouse's measure of a text cell.
constexpr int cell_pixels = 8;

/// A row of the screen as a terminal of `rows` rows shows it.
std::string shown_row(const platform::text_screen& screen, int rows, int number) {
    // A short terminal leaves rows out, so the row is sought by its pixel position: text row 22
    // starts at pixel 22 * 8 = 176.
    const platform::terminal_layout layout = platform::lay_out_text(screen, {rows, 80}, false);
    const platform::terminal_grid& grid = layout.grid;
    for (int row = 0; row < grid.size.rows; ++row) {
        if (layout.row_pixels[row].first != number * cell_pixels) continue;
        std::string text;
        for (int col = 0; col < grid.size.cols; ++col)
            text += platform::to_utf8(grid.at({row, col}).ch);
        return std::string(base::trim_right(text));
    }
    return "(left out)";
}

TEST(Frame, KeepsEveryQuestionAndErrorInViewOnAShortTerminal) {
    const struct {
        std::string keys;
        int rows;
        bool disk_full;
        int row;
        std::string shown;
    } cases[] = {
        {"<F12><F12><F12><F6>", 19, false, 22, "Save as \"doc.txt\" (Y or N)? █"},
        {"<Alt-F6>nmy ", 19, false, 22,
         "Please enter the file where you want to save your text:  my █"},
        {"x<Alt-F6>y", 19, true, 22, "Disk full on drive C:  Press Esc. █"},
        {"<Alt-F6>y", 1, true, 22, "Disk full on drive C:  Press Esc. █"},
        {repeat("<Down>", 17) + "<Shift-F3>", 10, false, 1, "Search fwd for:       █"},
    };
    for (const auto& c : cases) {
        editor pc(numbered_lines(30));
        if (c.disk_full) {
            pc.files.fault = [](operation what, const std::string&) {
                return what == operation::write ? std::optional(dos_error::disk_full)
                                                : std::nullopt;
            };
        }
        std::string shown;
        // The row is copied while the question is still open, because the keys given to edit()
        // below close it and leave the editor.
        pc.user.type(c.keys).on_wait([&] { shown = shown_row(pc.console.text(), c.rows, c.row); });
        pc.edit("<Esc><Alt-F8>y");
        EXPECT_EQ(shown, c.shown) << c.keys;
    }
}

TEST(Starting, PutsTheGivenLineAtTheTop) {
    const std::pair<std::string, std::string> cases[] = {
        {"25", "line 25◄"},
        {"0", "line 1◄"},
        {"-99999999999999999999", "line 1◄"},
        {"x", "line 1◄"},
        {"99999999999", "line 40◄"},
    };
    for (const auto& [line, top] : cases) {
        editor pc(numbered_lines(40));
        pc.edit("", {"doc.txt", line});
        EXPECT_EQ(pc.row(3), top);
    }
}

TEST(Starting, FailsWithAReasonWhenThereIsNothingToEdit) {
    const struct {
        platform::arguments args;
        std::string keys;
        std::string error;
    } cases[] = {
        {{}, "", "klve: usage: klve FILE [LINE]\n"},
        {{"no/such.txt"}, "<Enter><Esc>", "klve: no/such.txt: Path not found\n"},
        {{"/work"}, "<Esc>", "klve: /work: Access denied\n"},
        {{"a:x"}, "rc", "klve: a:x: Not ready on A:\n"},
    };
    for (const auto& c : cases) {
        editor pc;
        EXPECT_EQ(pc.edit(c.keys, c.args), 1);
        EXPECT_EQ(pc.err.str(), c.error);
        // The keys must be used up, which shows that the editor put its questions before it gave
        // up.
        EXPECT_TRUE(pc.user.finished());
    }
}

TEST(Listing, ShowsNinetyNamesAPage) {
    const struct {
        std::string keys;
        std::string first_row;
        std::string message;
    } cases[] = {
        {"f1<Enter>", "f100.a          f101.a          f102.a", "Listing completed."},
        {"<Enter>", "A name of twenty.c              f100.a", "There may be more."},
        {"*.a<Enter>y", "f200.a", "Listing completed."},
        {"../work/g<Enter>", "g.b", "Listing completed."},
        {"my docs/<Enter>", "inside.a", "Listing completed."},
        {"none<Enter>", "", "+"},
        {"no/where<Enter>", "", "Path not found"},
    };
    for (const auto& c : cases) {
        editor pc;
        // The names f100.a to f189.a fill one page of 90 exactly, so "f1" is complete without a
        // second page. For "*.a" f200.a is the 91st name and stands alone on the page that "y"
        // asks for.
        for (int n = 100; n < 190; ++n) pc.files.put(base::format("f%d.a", n), "");
        for (const char* name : {"f200.a", "g.b", "A name of twenty.c", "my docs/inside.a"})
            pc.files.put(name, "");
        pc.edit("<Alt-F7>" + c.keys);
        // An empty first_row matches anything, so those cases test the message alone.
        EXPECT_THAT(pc.row(3), StartsWith(c.first_row)) << c.keys;
        EXPECT_THAT(pc.message(), StartsWith(c.message)) << c.keys;
    }
}

TEST(Help, RunsTheNearestHelpProgram) {
    editor pc;
    pc.programs.path = {"/empty", "/tools/"};
    pc.user.type("a<F1>").on_wait(
        [&] { EXPECT_THAT(pc.message(), StartsWith("Help files not found.")); });
    pc.user.type("<Esc>");
    // The programs stay in place once added, so each <F1> must prefer the newest: the search path
    // comes last, /kelvora before it and the current directory first. The slash that ends
    // "/tools/" must not be doubled.
    for (const char* name : {"/tools/RIRO.EXE", "/kelvora/RIRO.EXE", "RIRO.EXE"}) {
        pc.user.on_wait([&pc, name] { pc.files.put(name, ""); }).type("<F1>");
    }
    pc.user.on_wait([&] {
        pc.programs.child = [](auto&) {
            throw platform::file_error(dos_error::invalid_format, "");
        };
    });
    pc.edit("<F1>");
    using call = platform::recording_runner::call;
    // Four calls for five presses of <F1>, as the first press found no program. The last call is
    // the one that throws, and the typed text must outlive it.
    EXPECT_THAT(pc.programs.calls,
                testing::ElementsAre(call{"/tools/RIRO.EXE", {"EDIT_MENU"}},
                                     call{"/kelvora/RIRO.EXE", {"EDIT_MENU"}},
                                     call{"RIRO.EXE", {"EDIT_MENU"}}, testing::_));
    EXPECT_THAT(pc.message(), StartsWith("Error loading help module."));
    EXPECT_EQ(pc.row(3), "a");
}

const std::vector<std::string> moves = {
    "<Left>", "<Right>", "<Up>",        "<Down>",       "<Home>",      "<End>",      "<PgUp>",
    "<PgDn>", "<Tab>",   "<Ctrl-Left>", "<Ctrl-Right>", "<Ctrl-Home>", "<Ctrl-End>", "<Shift-Tab>",
};

// Picks `count` entries, repeats allowed. `choice` must not be empty, as its size is the divisor.
// The generator is taken by reference, so each call goes on where the last one stopped, and a seed
// leads to the same keys again.
std::string random_keys(std::mt19937& random, const std::vector<std::string>& choice, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += choice[random() % choice.size()];
    return keys;
}

TEST(RandomKeys, ThatOnlyMoveLeaveTheTextAsItWas) {
    std::mt19937 random(1);
    const std::vector<std::string> pieces = {"a", "bc\x81", " ", "\x18", "de\x80 "};
    const std::vector<std::string> ends = {"\n", "\a", "\n\x83", "\n\n"};
    std::string text;
    // This is more than the 30,719 bytes of the window, so moving about has to bring pages in and
    // out.
    while (text.size() < 45'000) {
        text += random_keys(random, pieces, 20) + random_keys(random, ends, 1);
    }
    text += "\n";
    std::string keys;
    for (int round = 0; round < 8; ++round) {
        // Even rounds jump to the end of the text and odd ones to its start, so the walk crosses
        // all the pages several times.
        keys += random_keys(random, moves, 150) + (round % 2 ? "<Ctrl-PgUp>" : "<Ctrl-PgDn>");
    }
    editor pc(text);
    ASSERT_EQ(pc.edit(keys + "<Alt-F6>y"), 0);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(pc.file() == saved_form(text));
}

// The key sequences of the next test type no capitals, so the capitals in the saved text must be
// those of the loaded one, in the same order.
std::string capitals(std::string text) {
    std::erase_if(text, [](char c) { return !base::is_upper(c); });
    return text;
}

TEST(RandomKeys, ThatOnlyAddAndRearrangeLoseNoCharacter) {
    std::vector<std::string> choice = moves;
    for (const char* keys :
         {"a", "a few more words ", "<Enter>", "<Ctrl-Enter>", "<F2>", "<F5>", "<F7>", "<F9>",
          "<Ctrl-F3>", "<Ctrl-F3><Down><Ctrl-F4>", "<Ctrl-F4>", "<Ctrl-F9>b", "<Ctrl-PgDn>",
          "<Ctrl-PgUp>", "<Shift-F7>a<Enter>b b<Enter>n", "<Alt-F5>yy",
          "<F4>9<Tab>40<Tab>y<End>"}) {
        // The two <Esc> close a prompt or error that the sequence may leave open, which would
        // otherwise swallow the next one.
        choice.push_back(keys + repeat("<Esc>", 2));
    }
    const std::vector<std::string> bytes = {"AB ", "C\x81", "DEF ",         " ",
                                            "G\n", "H\a",   repeat("I", 50)};

    for (unsigned seed = 0; seed < 8; ++seed) {
        std::mt19937 random(seed);
        // Seeds 0 and 4 make large files: 5,000 pieces of about 9 bytes on average are some 45,000
        // bytes, more than the window holds.
        const std::string text = random_keys(random, bytes, seed % 4 == 0 ? 5000 : 100);
        editor pc(text);
        ASSERT_EQ(pc.edit(random_keys(random, choice, 200) + "<Esc><Alt-F6>yy"), 0) << seed;
        EXPECT_TRUE(capitals(pc.file()) == capitals(text)) << "seed " << seed;
    }
}

TEST(RandomKeys, NeverKeepTheEditorFromSaving) {
    // These keys may delete text, so the test asks just for a successful save and the closing
    // \x1A. <Esc> is listed twice to come up twice as often as a single entry.
    std::vector<std::string> choice = {
        "a",
        "word ",
        "y",
        "n",
        " ",
        "\xAF",
        repeat("long text ", 5),
        "<Enter>",
        "<Ctrl-Enter>",
        "<Esc>",
        "<Esc>",
        "<Del>",
        "<Backspace>",
        "<Ctrl-Backspace>",
        "<Ctrl-T>",
        "<Ctrl-Y>",
        "<Ins>",
        "<Ctrl-PgUp>",
        "<Ctrl-PgDn>",
        "<F2>",
        "<F3>",
        "<F5>",
        "<F7>",
        "<F9>",
        "<Alt-F2>y",
        "<Alt-F5>yy",
        "<Alt-F4>more<Enter>",
        "<Shift-F3>o<Enter>",
        "<Shift-F5>a<Enter><Ctrl-Enter><Enter>y",
        "<Shift-F7>o<Enter><Enter>n",
        "<Shift-F9>",
        "<Ctrl-F3><Down><Ctrl-F4>",
        "<Ctrl-F9>u",
        margins(40, 132, 'y'),
        margins(0, 1),
        margins(5, 30, 'y'),
    };
    choice.insert(choice.end(), moves.begin(), moves.end());
    for (int n = 3; n <= 10; ++n) choice.push_back(base::format("<Ctrl-F%d>", n));
    const std::vector<std::string> bytes = {"some words ",  "\n", "\a",   "\x83",
                                            "\x81",         "\t", "\xAF", repeat("\x19", 50),
                                            repeat("x", 70)};

    for (unsigned seed = 0; seed < 10; ++seed) {
        std::mt19937 random(seed);
        editor pc(random_keys(random, bytes, seed * 30));
        pc.files.put("more", random_keys(random, bytes, 20));
        const std::string keys = random_keys(random, choice, 300) + repeat("<Esc>", 4);
        EXPECT_EQ(pc.edit(keys + "<Alt-F6>yy"), 0) << "seed " << seed << ": " << pc.message();
        EXPECT_THAT(pc.file(), EndsWith("\x1A"));
    }
}

/// The rows that show the lines from `first` to `last`.
std::string shown_lines(int last, int first) {
    std::string rows;
    for (const char c : numbered_lines(last, first)) rows += c == '\n' ? "◄\n" : std::string(1, c);
    return rows;
}

TEST(ATextTooLargeForThePages, IsReachedAsFarAsTheyGo) {
    // The window and the pages hold 30,719 + 800 * 128 bytes: these lines up to line 13111.
    const std::string text = numbered_lines(20'000);
    const struct {
        std::string what;
        platform::arguments args;
        std::string keys;
        std::string rows;
    } cases[] = {
        {"a start line past them", {"doc.txt", "15000"}, "", shown_lines(13111, 13111) + "\n"},
        {"pages down", {"doc.txt", "13090"}, "<PgDn><Esc><PgDn>", shown_lines(13111, 13111) + "\n"},
        {"to the end", {"doc.txt"}, "<Ctrl-PgDn>", shown_lines(13111, 13100) + "\n"},
    };
    for (const auto& c : cases) {
        editor pc(text);
        pc.edit(c.keys, c.args);
        EXPECT_EQ(pc.text_rows(std::ranges::count(c.rows, '\n')), c.rows) << c.what;
        EXPECT_EQ(pc.message(), "File is too large.  Press Esc. █") << c.what;
    }
}

TEST(AFailingPageFile, CostsNeitherWhatWasTypedNorThePlaceInTheText) {
    const std::string text = numbered_lines(6000);
    editor pc(text);
    // The fault comes after "y", when the start of the text is no longer in the window, so
    // <Ctrl-PgUp> has to read pages and fails.
    pc.user.type("x<Ctrl-PgDn>y").on_wait([&] {
        pc.files.fault = [](auto, const std::string&) { return dos_error::read_fault; };
    });
    pc.user.type("<Ctrl-PgUp>").on_wait([&] {
        EXPECT_THAT(pc.message(), HasSubstr("Read fault"));
    });
    pc.user.type("c").on_wait([&] {
        EXPECT_EQ(pc.row(3), "line 5989◄");
        EXPECT_EQ(pc.cursor(), (platform::position{12, 1}));
        // Saving needs the pages again, so the fault has to go first.
        pc.files.fault = nullptr;
    });
    EXPECT_EQ(pc.edit("<Alt-F6>y"), 0);
    EXPECT_TRUE(pc.file() == saved_form("x" + text + "y\n"));
}

}  // namespace
}  // namespace kelvora::klve
