/*
 * Runs the two viewers whole, from command line to exit code, on a simulated machine with queued
 * keys. Trace text goes in, usually as `a.trc`; out come the picture, the text screen, the error
 * stream and the `trace2` dump of the Hercules viewer. Layout is judged through that dump, which
 * names rows and parents without any pixels, while movement and drawing are judged through the
 * picture. Each run or case gets its own machine, so that no file or key carries over.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "klvtree/klvtree.h"
#include "picture_text.h"
#include "platform/memory/memory_machine.h"
#include "support/screen_text.h"

namespace kelvora::klvtree {
namespace {

using namespace std::string_literals;
using platform::memory_machine;
using platform::pixel_screen;
using testing::HasSubstr;
using testing::StartsWith;

// Level 1 has no mark; level 3 gives `!   !   text`.
std::string line(int level, const std::string& text) {
    std::string indentation;
    for (int i = 1; i < level; ++i) indentation += "!   ";
    return indentation + text + "\r\n";
}

/// Lines "n0", "n1" ... on one level.
std::string flat_trace(int lines) {
    std::string trace;
    for (int i = 0; i < lines; ++i) trace += line(1, base::format("n%d", i));
    return trace;
}

/// Lines that go one level deeper each, and start again after level 11.
std::string stairs(int lines) {
    std::string trace;
    for (int i = 0; i < lines; ++i) trace += line(i % 11 + 1, base::format("n%d", i));
    return trace;
}

// Keys queued before the call are taken first, and the Esc added here then ends the viewer.
int view(memory_machine& machine, const platform::program& viewer, const std::string& trace) {
    machine.files.put("a.trc", trace);
    machine.user.type("<Esc>");
    return machine.run("viewer", viewer, {"a.trc"});
}

pixel_screen screen_after(const platform::program& viewer, const std::string& trace,
                          std::string_view keys) {
    memory_machine machine;
    std::optional<pixel_screen> seen;
    // The callback is queued behind `keys` and ahead of the Esc that view adds, so it copies the
    // picture to which the keys have led. If the viewer ends sooner, `seen` stays empty and
    // value() throws.
    machine.user.type(keys).on_wait([&] { seen = *machine.console.pixels(); });
    EXPECT_EQ(view(machine, viewer, trace), 0);
    EXPECT_EQ(machine.console.pixels(), nullptr);
    return seen.value();
}

/// Fills each row of a dump up to its eleven tabs.
std::string dump_of(const std::vector<std::string>& rows) {
    std::string dump;
    for (const std::string& row : rows) {
        dump += row + std::string(11 - std::ranges::count(row, '\t'), '\t') + "\r\n";
    }
    return dump;
}

// The number after a label is the row of its parent, or -1 without one. A parent moves to the
// middle of the rows of its block, rounded down: in the third case `a` has rows 1 to 4 and `b`
// rows 2 and 3, so both land in row 2, which `b`, `c`, `d` and `e` then name.
TEST(Layout, CentresEveryParentBesideItsBlock) {
    const std::string long_text(5000, 'x');
    // Among the odd input, a line that skips a level has no parent, level 12 is dropped, text
    // after a zero byte is lost, a `!` inside a label is plain text, and a last line without a
    // line feed still counts.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"a\nb\n", {"a,-1", "b,-1"}},
        {"a\n!b\nc\n", {"", "a,-1\tb,1", "c,-1"}},
        {"a\n!b\n!!c\n!!d\n!e\n", {"", "", "a,-1\tb,2\tc,2", "\t\td,2", "\te,2"}},
        {"a\n!!skips\n!b\n", {"", "a,-1\t\tskips,-1", "\tb,1"}},
        {" ! !\n\n", {"\t\t,-1", ",-1"}},
        {line(11, "kept") + line(12, "dropped"), {"\t\t\t\t\t\t\t\t\t\tkept,-1"}},
        {"a_\rb!\x1A\nc\0d\n\x1A"s, {"a-b!\x1A,-1", "c,-1"}},
        {"a\r\nno line feed", {"a,-1", "no line feed,-1"}},
        {"a\n\r", {"a,-1", ",-1"}},
        {"\xEF\xBB\xBF"
         "a\nb\n",
         {"a,-1", "b,-1"}},
        {long_text + '\n', {long_text + ",-1"}},
    };
    for (const auto& [trace, rows] : cases) {
        memory_machine machine;
        EXPECT_EQ(view(machine, run_hercules, trace), 0);
        EXPECT_EQ(machine.files.get("trace2"), dump_of(rows)) << trace;
    }
}

TEST(Failures, HaveTheirExitCodesAndOnlyHerculesShowsThem) {
    const struct {
        std::optional<std::string> trace;
        bool is_device;
        int exit_code;
        std::string message;
    } cases[] = {
        {std::nullopt, false, 1, "Trace file not present"},
        {flat_trace(600), false, 2, "Trace file too big"},
        {"", false, 3, "Trace file is empty"},
        {line(12, "too deep"), false, 3, "Trace file is empty"},
        // It would never end, and what came first might be read as a trace.
        {line(1, "endless"), true, 1, "this is a device, not a file"},
    };
    // Cga has to run first on each machine: the checks that the text screen is unused and `trace2`
    // absent could not hold after Hercules.
    for (const auto& [trace, is_device, exit_code, message] : cases) {
        memory_machine machine;
        if (is_device) {
            machine.files.put_device("a.trc", *trace);
        } else if (trace) {
            machine.files.put("a.trc", *trace);
        }
        EXPECT_EQ(machine.run("klvtree", run_cga, {"a.trc"}), exit_code);
        EXPECT_EQ(machine.err.str(), "klvtree: a.trc: " + message + '\n');
        EXPECT_FALSE(machine.console.text().used());
        EXPECT_EQ(machine.files.get("trace2"), std::nullopt);

        EXPECT_EQ(machine.run("klvtreeh", run_hercules, {"a.trc"}), exit_code);
        EXPECT_THAT(test::screen_text(machine.console.text()),
                    StartsWith(message + "\n(Press any key to go on)\n"));
        // A trace that is too big or empty still leaves an empty `trace2` behind; a missing one or
        // a device leaves none.
        const bool dumps = trace && !is_device;
        EXPECT_EQ(machine.files.get("trace2"), dumps ? std::optional(""s) : std::nullopt);
    }
}

TEST(Failures, NoArgumentGivesTheUsage) {
    memory_machine machine;
    EXPECT_EQ(machine.run("klvtreeh", run_hercules), 1);
    EXPECT_THAT(machine.err.str(), HasSubstr("usage: klvtreeh"));
}

TEST(Dump, AFailureIsToldAfterTheViewsWithItsOwnExitCode) {
    using operation = platform::memory_file_system::operation;
    const struct {
        std::optional<operation> failing;
        bool directory_in_the_way;
        std::string why;
    } cases[] = {
        {operation::open, false, "the disk is full"},
        {operation::write, false, "the disk is full"},
        {std::nullopt, true, "access is denied"},
    };
    for (const auto& [failing, directory_in_the_way, why] : cases) {
        memory_machine machine;
        // An empty `failing` equals no operation, so in the third case the directory alone is in
        // the way. Comparing the name keeps the fault off the trace that must be read first.
        machine.files.fault = [&, failing = failing](operation what, const std::string& name) {
            return what == failing && name == "/work/trace2"
                       ? std::optional(platform::dos_error::disk_full)
                       : std::nullopt;
        };
        if (directory_in_the_way) machine.files.make_directory("trace2");
        bool viewed = false;
        machine.user.on_wait([&] { viewed = machine.console.pixels() != nullptr; }).type("<Esc>");
        machine.files.put("a.trc", "a\n");
        EXPECT_EQ(machine.run("klvtreeh", run_hercules, {"a.trc"}), 5) << why;
        EXPECT_TRUE(viewed);
        const std::string told = "Could not write trace2: " + why;
        EXPECT_EQ(machine.err.str(), "klvtreeh: " + told + '\n');
        EXPECT_THAT(test::screen_text(machine.console.text()), StartsWith(told + '\n'));
        // Takes a missing file as well as an empty one, since the fault may strike before or after
        // `trace2` is created.
        if (!directory_in_the_way) {
            EXPECT_EQ(machine.files.get("trace2").value_or(""), "");
        }
    }
}

// The names differ only in case and still count as one file, so the dump is left out and the run
// succeeds. A dump would have replaced the content with `a,-1` and tabs.
TEST(Dump, IsNotWrittenOverTheTraceShown) {
    memory_machine machine;
    machine.files.put("trace2", "a\n");
    machine.user.type("<Enter>");
    EXPECT_EQ(machine.run("klvtreeh", run_hercules, {"TRACE2"}), 0);
    EXPECT_EQ(machine.files.get("trace2"), "a\n");
    EXPECT_EQ(machine.err.str(), "");
}

TEST(Keys, MoveTheWindowWithinTheTree) {
    struct move {
        platform::program viewer;
        int lines;
        std::string keys;
        std::string top_label;
    };
    // A page is 22 lines on the Cga and 23 on the Hercules, and the top stops at the line count
    // less a page: 50 - 22 = 28, 599 - 23 = 576. Capitals act as arrow and page keys, so `QPPH`
    // gives 22 + 1 + 1 - 1 = 23. In the detail view a plain character moves nothing by itself but
    // lets the next one count: after the blank, `Q` stays at n0 and `QQ` reaches n22.
    const std::vector<move> moves{
        {run_cga, 22, "<Down><PgDn><Up><PgUp> ", "n0"},
        {run_cga, 50, "<PgDn> ", "n22"},
        {run_cga, 50, "<PgDn><PgDn><Down> ", "n28"},
        {run_cga, 50, " <PgDn><PgDn><PgUp><Up>", "n5"},
        {run_cga, 50, "<Down><PgUp> ", "n0"},
        {run_cga, 50, "QPPHMKxq ", "n23"},
        {run_cga, 50, " Q", "n0"},
        {run_cga, 50, " x<Down><Down>", "n2"},
        {run_cga, 50, " QQ", "n22"},
        {run_cga, 50, " <Tab>Q", "n22"},
        {run_cga, 50, " <Backspace>Q", "n22"},
        {run_cga, 50, " \x01Q", "n22"},
        {run_cga, 50, " <Down>  ", "n1"},
        {run_hercules, 50, "<PgDn> ", "n23"},
        {run_hercules, 599, std::string(30, 'Q') + ' ', "n576"},
    };
    for (const move& each : moves) {
        const pixel_screen screen = screen_after(each.viewer, flat_trace(each.lines), each.keys);
        EXPECT_EQ(labels_at(screen, 0), each.top_label) << each.keys;
    }
}

TEST(Detail, ShowsFourLevelsWithTheLastCutShort) {
    const std::string trace = line(8, "level_8") + line(11, "a label that is cut");
    // With 11 levels and four in the window, seven steps right reach level 8 and the other two
    // change nothing. A level is 22 characters wide, which puts level 11 at 3 * 22 = 66.
    const pixel_screen screen = screen_after(run_cga, trace, "MMMMMMMMM ");
    EXPECT_EQ(screen.mode().number, 6);
    EXPECT_EQ(labels_at(screen, 8), base::format("%-66s%s", "level_8", "a label that"));
    EXPECT_EQ(labels_at(screen, 192), "USE ARROWS, PGUP, PGDN TO MOVE    SPACE TO ZOOM OUT");
}

TEST(Detail, HasItsRowsAndWrapsLongLabels) {
    for (const auto& [viewer, rows, cols] :
         {std::tuple{&run_cga, 22, 80}, {&run_hercules, 24, 89}}) {
        const pixel_screen full = screen_after(viewer, flat_trace(30), " ");
        EXPECT_EQ(labels_at(full, 8 * (rows - 1)), base::format("n%d", rows - 1));
        EXPECT_EQ(labels_at(full, 8 * rows), "");
        EXPECT_EQ(labels_at(screen_after(viewer, std::string(cols, 'x') + "yz", " "), 8), "yz");
    }
}

TEST(Detail, JoinsEachChildToItsParentOrToTheEdgeBeyondWhichThatIs) {
    std::string trace = line(1, "root");
    for (int i = 1; i < 60; ++i) trace += line(2, "leaf");
    // The root moves to row 30, the middle of rows 1 to 59. With the top at 22 it is in window row
    // 8, level with a leaf, so the branch runs straight at 8 * 8 + 4 = 68. `QQ` stops at 60 - 22 =
    // 38, below the root, and the Hercules window ends above it; there the branch must reach the
    // edge.
    const pixel_screen level = screen_after(run_cga, trace, "Q ");
    EXPECT_EQ(colours_in(level, {95, 68, 169, 68}), '.' + std::string(73, '1') + '.');
    EXPECT_EQ(screen_after(run_cga, trace, "QQ ").at({96, 0}), 1);
    EXPECT_EQ(screen_after(run_hercules, trace, " ").at({96, 199}), 1);
}

TEST(Overview, SpreadsALongTraceAndDrawsNodesBranchesFrameAndHelp) {
    // The mark is moved out of the way. The 70th line's parent has moved into its row.
    const pixel_screen cga = screen_after(run_cga, flat_trace(69) + "!x", "M");
    EXPECT_EQ(colours_in(cga, {7, 187, 41, 187}), '.' + std::string(28, '3') + "133.1.");
    // The right and bottom lines of the frame meet in the last pixel.
    EXPECT_EQ(colours_in(cga, {318, 198, 319, 199}), ".1 11");
    EXPECT_EQ(labels_at(cga, 192), "PGUP,PGDN,ARROWS TO MOVE  SPACE TO ZOOM  ESC TO QUIT");

    const pixel_screen hercules = screen_after(run_hercules, flat_trace(68) + "!x", "");
    EXPECT_EQ(colours_in(hercules, {7, 140, 71, 140}), '.' + std::string(61, '1') + ".1.");
    EXPECT_EQ(colours_in(hercules, {637, 275, 639, 276}), ".1. 11.");
}

TEST(Mark, CoversTheWindow) {
    // The mark has moved one step right and one down. On the Cga it spans rows 6 to 50, two for
    // each of 22 lines; on the Hercules its corners are 46 rows apart, for 23 lines.
    const pixel_screen cga = screen_after(run_cga, flat_trace(30), "MP");
    EXPECT_EQ(colours_in(cga, {37, 5, 38, 6}), ".. .1");
    EXPECT_EQ(colours_in(cga, {128, 50, 129, 51}), "1. ..");
    EXPECT_EQ(cga.at({80, 30}), 1);

    const pixel_screen hercules = screen_after(run_hercules, flat_trace(30), "MP");
    for (const auto& [x, y] : {std::pair{68, 6}, {248, 6}, {68, 52}, {248, 52}}) {
        EXPECT_EQ(colours_in(hercules, {x - 1, y + 4, x + 5, y + 5}), ".11111. .......");
    }
}

TEST(Mark, LeavesNoTraceWhereverItHasBeen) {
    for (const auto viewer : {&run_cga, &run_hercules}) {
        for (const int lines : {69, 70, 599}) {
            // Runs past the last level and the last page, as 28 * 22 = 616 exceeds 599, then back
            // left and up. The two blanks added below go to the detail view and back, so the
            // overview is drawn anew, and a pixel that the moving mark failed to restore would
            // show as a difference.
            const std::string tour = "MMMMMMMM" + std::string(28, 'Q') + "KKHI";
            const std::string trace = stairs(lines);
            EXPECT_TRUE(screen_after(viewer, trace, tour) ==
                        screen_after(viewer, trace, tour + "  "))
                << lines;
        }
    }
}

}  // namespace
}  // namespace kelvora::klvtree
