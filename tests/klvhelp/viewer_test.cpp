/*
 * Drives the whole viewer with typed keys on an in-memory machine and checks the screen, the
 * printer output and the exit code. Constructing a viewing installs a help file, runs the program
 * to its end and keeps the last screen that waited for a key; its methods then cut out the parts
 * to compare. Most cases are tables of keys and results over two sets of topics: many_topics for
 * moving through a long index, linked_topics for scrolling and for following related names.
 */
#include "klvhelp/viewer.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "help_fixture.h"
#include "platform/memory/memory_machine.h"
#include "support/screen_text.h"

namespace kelvora::klvhelp {
namespace {

using platform::text_screen;
using testing::HasSubstr;

/// Topics A01, B02 ... Y25, then Y26 and so on.
std::string many_topics(int count) {
    std::vector<raw_topic> topics;
    // The letter stops at Y, so up to X each letter has one topic and no name begins with Z. The
    // key cases rely on both.
    for (int n = 1; n <= count; ++n) {
        topics.push_back(
            {base::format("%c%02d", static_cast<char>('A' + std::min(n, 25) - 1), n), ""});
    }
    return file_of(topics);
}

std::string linked_topics() {
    // The sizes matter. The text window has 19 rows, so APPLES runs over several pages, PLUMS
    // fills one exactly and PEARS is shorter. NOWHERE names no topic, PL is the beginning of
    // PLUMS, and CROWDED has the full thirteen related names.
    return file_of({
        {"APPLES", "|PEARS\r\n|NOWHERE\r\n|PL\r\n" + numbered("apple %d\r\n", 49)},
        {"CROWDED", numbered("|A RELATED TOPIC %02d\r\n", 13)},
        {"PEARS", "|CROWDED\r\n|APPLES\r\n" + numbered("pear %d\r\n", 10)},
        {"PLUMS", numbered("plum %d\r\n", 19)},
    });
}

struct viewing {
    viewing(const std::string& file, const platform::arguments& args, const std::string& keys,
            platform::file_type type = platform::file_type::plain) {
        constexpr std::string_view installed = "/kelvora/KLVHELP.CHP";
        switch (type) {
        case platform::file_type::plain: pc.files.put(installed, file); break;
        case platform::file_type::pipe: pc.files.put_pipe(installed, file); break;
        case platform::file_type::device_node: pc.files.put_device(installed, file); break;
        }
        // The screen is copied at a wait because the program may change it on its way out. Unless
        // the keys themselves end the viewer, the run stops when they are used up, with an exit
        // code other than 0.
        pc.user.type(keys).on_wait([this] { screen = pc.console.text(); });
        exit_code = pc.run("klvhelp", run, args);
    }

    std::string text(platform::box area) const {
        return std::string(base::trim(test::screen_text(screen, area)));
    }
    /// What stands in reverse video.
    std::string picked() const {
        // Marked cells of different rows run together without a break, and the result is empty
        // when nothing is marked.
        std::string marked;
        for (int row = 0; row < platform::screen_rows; ++row) {
            for (const platform::cell cell : screen.row(row)) {
                if (cell.attr == platform::reverse_attribute) marked += static_cast<char>(cell.ch);
            }
        }
        return std::string(base::trim(marked));
    }
    std::string title() const { return text({0, 0, 0, 79}); }
    // The 26 columns are the full width of a name.
    std::string first_listed() const { return text({2, 2, 2, 27}); }
    // Columns 10 and 78 belong to the arrows « and », which show that names are hidden on that
    // side; the names start in column 11.
    std::string bar() const { return text({2, 10, 2, 78}); }
    std::string first_line() const { return text({4, 3, 4, 78}); }

    platform::memory_machine pc;
    /// The screen that waited for a key after the last one.
    text_screen screen;
    int exit_code = 0;
};

TEST(Viewer, DrawsTheIndex) {
    const viewing index(linked_topics(), {}, "<Down>");
    EXPECT_EQ(test::screen_text(index.screen, {0, 0, 6, 79}), R"(  Kelvora 2.1 Help System
╔════════════════════════════╗╔════════════════════════════════════════════════╗
║ APPLES                     ║║                                                ║
║ CROWDED                    ║║                                                ║
║ PEARS                      ║║                                                ║
║ PLUMS                      ║║            I N S T R U C T I O N S             ║
║                            ║║            ───────────────────────             ║
)");
    EXPECT_EQ(test::row_text(index.screen, 24),
              "        ↑/↓-Scroll  PgUp/PgDn-Page  Home-Top  End-Bottom  Esc-Exit Help");
    EXPECT_EQ(index.picked(), "CROWDED");
    EXPECT_FALSE(index.screen.cursor_visible());
}

TEST(Viewer, DrawsATopic) {
    // The given name may be in small letters and may be just the beginning of a topic's name.
    const viewing page(linked_topics(), {"Z", "app"}, "");
    EXPECT_EQ(test::screen_text(page.screen, {0, 0, 4, 79}), std::string(36, ' ') + R"(APPLES
╔══════════════════════════════════════════════════════════════════════════════╗
║ Related: PEARS  NOWHERE  PL                                                  ║
╟──────────────────────────────────────────────────────────────────────────────╢
║  apple 1                                                                     ║
)");
    EXPECT_EQ(test::screen_text(page.screen, {22, 0, 24, 79}),
              R"(║  apple 19                                                                    ║
╚══════════════════════════════════════════════════════════════════════════════╝
 ↑/↓-Scroll  PgUp/PgDn-Page  Home-Top  End-Bottom  Esc-Topics  P-Print  F1-Keys
)");
}

TEST(Viewer, ReadsItsFileFromAPipeAsFromADisk) {
    for (const auto& [keys, shown] : {std::pair{"", "apple 1"}, {"<Enter>", "pear 1"}}) {
        const viewing on_disk(linked_topics(), {"Z", "app"}, keys);
        const viewing piped(linked_topics(), {"Z", "app"}, keys, platform::file_type::pipe);
        // Without this check two equal error screens would pass the comparison below. Enter makes
        // the viewer load a second topic after the first, from a pipe that cannot be wound back.
        EXPECT_THAT(piped.text(platform::whole_screen), HasSubstr(shown));
        EXPECT_EQ(piped.text(platform::whole_screen), on_disk.text(platform::whole_screen)) << keys;
    }
}

TEST(Viewer, KeysMoveThroughTheIndex) {
    // The list shows 21 names. A page moves the top and the current name together: from A01 and
    // B02, two PgDn lead to Y43 and Y44. A third would pass the end, so it goes to the last name
    // and leaves the top alone. End puts Y50 in the last row, which makes the top 50 - 20 = 30. A
    // letter brings its topic to the top. On return from a topic the list stays as it was, unless
    // another topic was reached meanwhile, which then heads the list.
    const struct {
        int topics;
        std::string keys, first, current;
    } cases[] = {
        {50, "<Up>7<Left>", "A01", "A01"},
        {50, "<PgDn><Up>", "U21", "U21"},
        {50, "<Down><PgDn><PgDn>", "Y43", "Y44"},
        {50, "<Down><PgDn><PgDn><PgDn><Down>", "Y43", "Y50"},
        {50, "<End>", "Y30", "Y50"},
        {50, "<End><PgUp><Down>", "J10", "Y30"},
        {50, "<End><PgUp><PgUp>", "A01", "H08"},
        {50, "<End><Home>", "A01", "A01"},
        {50, "q", "Q17", "Q17"},
        {50, "Z", "Y50", "Y50"},
        {20, "<End>", "A01", "T20"},
        {21, "<PgDn>", "A01", "U21"},
        {22, "<PgDn>", "V22", "V22"},
        {50, "<Down><Enter><Esc>", "A01", "B02"},
        {50, "<Down><Enter><Ctrl-PgDn><Esc>", "C03", "C03"},
    };
    for (const auto& [topics, keys, first, current] : cases) {
        const viewing index(many_topics(topics), {}, keys);
        EXPECT_EQ(index.first_listed(), first) << keys;
        EXPECT_EQ(index.picked(), current) << keys;
    }
}

TEST(Viewer, KeysScrollATopic) {
    const struct {
        std::string topic, keys, first_line;
    } cases[] = {
        {"apples", "<Up><Down><Down><Up>", "apple 2"},
        {"apples", "<PgDn>", "apple 20"},
        {"apples", "<PgDn><PgDn>", "apple 31"},
        {"apples", "<End><Down><PgDn>", "apple 32"},
        {"apples", "<End><PgUp>", "apple 12"},
        {"apples", "<Down><PgUp>", "apple 1"},
        {"apples", "<End><Home>", "apple 1"},
        {"apples", "<End><Enter><Enter>", "apple 1"},
        {"pears", numbered("<Down>", 12), "pear 10"},
        {"pears", "<Down><End>", "pear 1"},
        {"plums", "<PgDn>", "plum 1"},
    };
    for (const auto& [topic, keys, first_line] : cases) {
        EXPECT_EQ(viewing(linked_topics(), {"Z", topic}, keys).first_line(), first_line) << keys;
    }
}

TEST(Viewer, KeysLeadToOtherTopicsAndBack) {
    // A topic opened from the command line has its first related name picked, and Left from there
    // wraps to the last. After a move, the topic just left is the pick even where the new one does
    // not name it, as APPLES is in PLUMS. CROWDED has no place left for a fourteenth name, so it
    // opens without a pick; Left then begins at 13 and Right at 01. Enter on NOWHERE changes
    // nothing, and PL leads to PLUMS. Ctrl-PgUp and Ctrl-PgDn wrap around the ends of the index.
    const struct {
        std::string topic, keys, title, picked;
    } cases[] = {
        {"apples", "<Left>", "APPLES", "PL"},
        {"apples", "<Ctrl-Right><Right>", "APPLES", "PEARS"},
        {"apples", "<Right><Ctrl-Left>", "APPLES", "PEARS"},
        {"apples", "<Right><Enter>", "APPLES", "NOWHERE"},
        {"apples", "<Enter>", "PEARS", "APPLES"},
        {"apples", "<Left><Enter>", "PLUMS", "APPLES"},
        {"apples", "<Left><Enter><Enter>", "APPLES", "PLUMS"},
        {"apples", "<Ctrl-PgUp>", "PLUMS", "APPLES"},
        {"plums", "<Ctrl-PgDn>", "APPLES", "PLUMS"},
        {"pears", "<Ctrl-Home>", "APPLES", "PEARS"},
        {"pears", "<Ctrl-End>", "PLUMS", "PEARS"},
        {"plums", "<Left><Right><Ctrl-Right><Enter>", "PLUMS", ""},
        {"pears", "<Enter><Enter>", "CROWDED", ""},
        {"pears", "<Enter><Left>", "CROWDED", "A RELATED TOPIC 13"},
        {"pears", "<Enter><Right>", "CROWDED", "A RELATED TOPIC 01"},
    };
    for (const auto& [topic, keys, title, picked] : cases) {
        const viewing page(linked_topics(), {"Z", topic}, keys);
        EXPECT_EQ(page.title(), title) << topic << keys;
        EXPECT_EQ(page.picked(), picked) << topic << keys;
    }
}

TEST(Viewer, TheRelatedBarFollowsThePick) {
    const auto bar = [](const std::string& keys) {
        return viewing(linked_topics(), {"Z", "crowded"}, keys).bar();
    };
    // Three names of 18 columns with gaps of two take columns 11 to 68. A fourth would need to
    // reach column 88, so nine blanks and the arrow follow.
    const std::string right = "A RELATED TOPIC 03         »";
    EXPECT_EQ(bar("<Right><Right>"), "A RELATED TOPIC 01  A RELATED TOPIC 02  " + right);
    EXPECT_EQ(bar("<Left>"), "«A RELATED TOPIC 11  A RELATED TOPIC 12  A RELATED TOPIC 13");
    // The fourth Left goes from 11 to 10, which was hidden, so the bar scrolls back by just one
    // name.
    EXPECT_THAT(bar(numbered("<Left>", 4)), testing::StartsWith("«A RELATED TOPIC 10"));
}

TEST(Viewer, TheKeySummaryTakesOneKeyAndLeavesNothingBehind) {
    const auto screen = [](const std::string& keys) {
        return test::screen_text(viewing(linked_topics(), {"Z", "plums"}, keys).screen);
    };
    EXPECT_THAT(screen("<F1>"), HasSubstr("║   Escape   : Help Topic Index  ║▒▒"));
    // The Esc closes the summary and is used up by it; otherwise the index would show instead of
    // the topic.
    EXPECT_EQ(screen("<F1><Esc>"), screen(""));
}

TEST(Viewer, TheCommandLineChoosesWhereToStartAndWhenToEnd) {
    // The number of Esc keys tells where the viewer began. Z with a topic needs two, through the
    // index, while L ends straight from the topic, and small letters work as well. An empty or
    // unknown name starts in the index, so one is enough. A third argument gives the base name of
    // the help file.
    const struct {
        platform::arguments args;
        int escapes;
    } cases[] = {
        {{}, 1},        {{"Z", "pe"}, 2},      {{"l", "pe"}, 1},
        {{"Z", ""}, 1}, {{"L", "quinces"}, 1}, {{"B", "pe", "klvhelp"}, 2},
    };
    for (const auto& [args, escapes] : cases) {
        const viewing ended(linked_topics(), args, numbered("<Esc>", escapes));
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(ended.exit_code, 0);
        EXPECT_TRUE(ended.pc.console.text().cursor_visible());
        // One Esc fewer must leave the viewer still waiting, which proves that the count is exact
        // and not just sufficient.
        EXPECT_NE(viewing(linked_topics(), args, numbered("<Esc>", escapes - 1)).exit_code, 0);
    }
    EXPECT_EQ(viewing(linked_topics(), {"Z", "pe"}, "<Esc>").first_listed(), "PEARS");
}

TEST(Viewer, PrintsATopicOnNumberedPages) {
    const viewing page(linked_topics(), {"Z", "apples"}, "p");
    const std::string of = " of Kelvora Help for APPLES" + std::string(20, ' ') + "\n\r\n";
    const std::string rule = "\r\n" + std::string(75, '-') + "\r\n";
    // A page takes 48 lines, so apple 49 moves to a second page, marked as continued. The topic
    // name is padded to its 26 columns, hence the 20 blanks after APPLES.
    EXPECT_EQ(page.pc.printed(), "\n\n\nPage - 1" + of + rule + "\r\n" +
                                     numbered("apple %d\r\n", 48) + "\f\n\n\nPage - 2" + of +
                                     "(continued)" + rule + "apple 49\r\n\f");
    EXPECT_EQ(page.pc.user.bells, 1);
}

TEST(Viewer, APrinterThatIsNotReadyIsAFailure) {
    platform::memory_machine pc;
    pc.files.put("KLVHELP.CHP", linked_topics());
    // A directory under the printer's name keeps it from being opened for writing.
    pc.files.make_directory(platform::printer::default_name);
    pc.user.type("P<Esc>");
    EXPECT_EQ(pc.run("klvhelp", run, {"L", "pears"}), 1);
    EXPECT_EQ(pc.err.str(), "klvhelp: the printer is not ready\n");
}

TEST(Viewer, AFaultyHelpFileIsShownAndIsAFailure) {
    const std::string corrupt = "HelpFiles appears to be corrupted.";
    const std::string missing = "HelpFiles not found in current";
    const std::string good = file_of({raw_topic{"A", "text\r\n"}});
    // A file that is absent or ends too early is reported as not found, while one that is complete
    // but breaks a rule is reported as corrupted. The long text is one byte over the limit: 6991
    // and the 9 bytes of the heading line make 7000. Rows that leave out the last fields use the
    // normal base name and a plain file.
    const struct {
        std::string fault, file, message, base_name = "klvhelp";
        platform::file_type type = platform::file_type::plain;
        std::string said = ".CHP: ";
    } cases[] = {
        {"no such file", good, missing, "other"},
        {"empty", "", missing},
        {"index cut short", good.substr(0, 10), missing},
        {"topic cut short", good.substr(0, good.size() - 1), missing},
        {"signature", "EM" + good.substr(2), corrupt},
        {"no topics", file_of(""), corrupt},
        {"too many topics", many_topics(151), corrupt},
        {"topic too large", file_of(index_line("A", 0, 4001), std::string(4001, 'x')), corrupt},
        {"text too long", file_of({raw_topic{"A", std::string(6991, 'x')}}), corrupt},
        {"not a stream", file_of(index_line("A", 0, 5), "plain"), corrupt},
        // What came first of /dev/zero, which would never end.
        {"a device", good, missing, "klvhelp", platform::file_type::device_node,
         "klvhelp: /kelvora/klvhelp.CHP: this is a device, not a file\n"},
    };
    for (const auto& [fault, file, message, base_name, type, said] : cases) {
        SCOPED_TRACE(fault);
        // Starting at topic A makes the viewer load it at once, so faults in a topic show up as
        // well as faults in the index. Without keys the run stops at the message.
        viewing failed(file, {"Z", "A", base_name}, "", type);
        EXPECT_EQ(failed.text({16, 0, 16, 79}), message);
        EXPECT_EQ(failed.picked(), "HelpFiles(Press any key to continue)");

        // A second run is needed to see the real ending: the space answers the message, and the
        // viewer then returns 1 and names the file on the error stream.
        const viewing ended(file, {"Z", "A", base_name}, " ", type);
        EXPECT_EQ(ended.exit_code, 1);
        EXPECT_THAT(ended.pc.err.str(), HasSubstr(said));
    }
}

}  // namespace
}  // namespace kelvora::klvhelp
