/*
 * Runs the probe program in a simulated terminal and checks what it draws, which keys and clicks
 * it receives, and how it leaves the terminal behind. start() waits for the probe's label "row
 * 24", so a test begins with the probe's screen drawn. Tests then type a letter that the probe
 * takes as a command and wait for its report before they go on, since the two run side by side.
 * The last test gives the probe plain standard input in place of a terminal.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/host_files.h"
#include "support/terminal_session.h"

namespace kelvora::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

class Terminal : public testing::Test {
protected:
    // A new call replaces the running session, so one test can go through several settings, but a
    // reference from an earlier call is then dead.
    terminal_session& start(const terminal_options& options = {}) {
        session_.emplace(std::vector<std::string>{PROBE}, directory.path(), options);
        EXPECT_TRUE(session_->shows("row 24"));
        return *session_;
    }

    temp_directory directory;

private:
    std::optional<terminal_session> session_;
};

TEST_F(Terminal, ShowsCodePage437InThePcColours) {
    // Even in the C locale the box characters must come out as Unicode.
    terminal_session& terminal = start({.environment = {"LC_ALL=C"}});
    ASSERT_TRUE(terminal.shows("$"));
    EXPECT_EQ(terminal.row_text(0), "╔═╗ ä█↑   reverse");
    EXPECT_EQ(terminal.find("$"), (platform::position{24, 79}));
    const auto corner = terminal.cell_at({0, 0});
    // The bounds leave room for a terminal's own shades: yellow is strong in red and green and
    // weak in blue, and the background is blue alone.
    EXPECT_TRUE(corner.foreground.red > 240 && corner.foreground.green > 240);
    EXPECT_LT(corner.foreground.blue, 120);
    EXPECT_TRUE(corner.background.red == 0 && corner.background.green == 0);
    EXPECT_GT(corner.background.blue, 140);
    EXPECT_FALSE(terminal.cursor_visible());
}

TEST_F(Terminal, MakesDoWithFewerColours) {
    // The corner is a bright yellow. A terminal of type screen has eight colours, so the
    // brightness has to be carried by bold.
    EXPECT_TRUE(start({.environment = {"TERM=screen"}}).cell_at({0, 0}).bold);

    const terminal_session& plain = start({.environment = {"NO_COLOR=1"}});
    // Cell 0,0 is yellow on blue and cell 1,0 is plain; without colours their backgrounds must be
    // equal, while reverse still works.
    EXPECT_EQ(plain.cell_at({0, 0}).background, plain.cell_at({1, 0}).background);
    EXPECT_TRUE(plain.cell_at({0, 10}).reverse);
}

TEST_F(Terminal, ShowsEveryRowOfTextAtEverySizeAndAfterResizing) {
    terminal_session& terminal = start({.rows = 24});
    EXPECT_EQ(terminal.find("row 24"), (platform::position{23, 0}));
    EXPECT_THAT(terminal.text(), HasSubstr("────"));

    // last_row is where the "$" of the probe's row 24 must land. At 40 by 120 it stays at 24,79,
    // so the picture is not stretched; at 23 rows it moves up to row 22 and the ruled line is
    // given up.
    for (const auto& [rows, cols, last_row] :
         {std::tuple{23, 80, 22}, {40, 120, 24}, {25, 80, 24}}) {
        terminal.resize(rows, cols);
        // The letters alternate y, x, y, so the awaited report cannot be one left over from the
        // size before.
        terminal.type(rows == 40 ? "x" : "y");
        ASSERT_TRUE(terminal.shows(rows == 40 ? "key 120." : "key 121."));
        const platform::position corner{last_row, 79};
        ASSERT_TRUE(terminal.wait_until([&] { return terminal.find("$") == corner; }));
        EXPECT_THAT(terminal.row_text(0), HasSubstr("reverse"));
        EXPECT_EQ(terminal.find("────").has_value(), rows > 23);
    }
}

TEST_F(Terminal, DeliversKeysAndTheShortestClick) {
    terminal_session& terminal = start({.rows = 24});
    // Ctrl-C and Ctrl-S must arrive as keys 3 and 19 and not as an interrupt or a stop of the
    // output. The last entry is F12 three times and then F6, which has to end in code 365.
    for (const auto& [bytes, shown] : {std::pair{"\x1B", "key 27."},
                                       {"\x03", "key 3."},
                                       {"\x13", "key 19."},
                                       {"\x1B[24~\x1B[24~\x1B[24~\x1B[17~", "key 365."}}) {
        terminal.send_bytes(bytes);
        ASSERT_TRUE(terminal.shows(shown));
    }
    terminal.type("bm");
    ASSERT_TRUE(terminal.shows("polling"));
    EXPECT_EQ(terminal.bells(), 1);
    EXPECT_TRUE(terminal.reports_mouse());
    // The place comes back in pixels of the probe's own screen, at the middle of a cell 8 by 8:
    // column 0 gives 4, and row 10 gives 10 * 8 + 4 = 84, wherever the terminal shows that row.
    terminal.click(*terminal.find("row 10"));
    EXPECT_TRUE(terminal.shows("click 4,84"));
}

TEST_F(Terminal, TakesKeysAgainAfterAPasteThatStops) {
    terminal_session& terminal = start();
    // The end of a paste in two pieces, the second some way behind: Esc after it is a key.
    terminal.send_bytes("\x1B[200~x\x1B[20");
    ASSERT_TRUE(terminal.shows("key 120."));
    std::this_thread::sleep_for(700ms);
    terminal.send_bytes("1~\x1B");
    ASSERT_TRUE(terminal.shows("key 27."));

    // A paste whose end never comes: once it has brought nothing for a while, Esc is a key again.
    // Each Esc that comes too soon is taken into the paste and puts its end off, hence the gaps.
    terminal.send_bytes("\x1B[200~y");
    // This report must replace "key 27." first, or the wait below would be satisfied by the old
    // one.
    ASSERT_TRUE(terminal.shows("key 121."));
    auto next_escape = std::chrono::steady_clock::now() + 2s;
    // The condition is called again and again, so it both sends the next Esc when that is due and
    // looks for the answer.
    EXPECT_TRUE(terminal.wait_until([&] {
        if (std::chrono::steady_clock::now() >= next_escape) {
            terminal.send_bytes("\x1B");
            next_escape += 2s;
        }
        return terminal.find("key 27.").has_value();
    }));
}

TEST_F(Terminal, IsAsBeforeAfterEveryEnd) {
    // The keys are typed first; then the signal is sent, unless it is 0.
    struct ending {
        std::string_view keys;
        int signal;
        int exit_code;
    };
    for (const ending& way : {ending{"q", 0, 0},
                              {"f", 0, 3},
                              {"a", 0, 128 + SIGABRT},
                              {"", SIGTERM, 128 + SIGTERM},
                              {"m", SIGINT, 128 + SIGINT}}) {
        SCOPED_TRACE(way.exit_code);
        terminal_session& terminal = start();
        terminal.type(way.keys);
        // The signal must find the probe inside its polling loop, which reads no keys.
        if (way.keys == "m") {
            ASSERT_TRUE(terminal.shows("polling"));
        }
        if (way.signal != 0) terminal.send_signal(way.signal);
        EXPECT_EQ(terminal.wait_for_exit(), way.exit_code);
        EXPECT_TRUE(terminal.is_restored());
        if (way.keys == "f") {
            EXPECT_EQ(terminal.row_text(0), "probe: rules.kbs:7: it went wrong");
        }
    }
}

TEST_F(Terminal, IsRefusedWhenItCannotPlaceTheCursor) {
    terminal_session terminal({PROBE}, directory.path(), {.environment = {"TERM=dumb"}});
    EXPECT_EQ(terminal.wait_for_exit(), 1);
    // The terminal has 25 rows: one with the message and 24 that must stay empty, so no stray
    // control sequence may show up as text.
    const std::string blank_rows(24, '\n');
    EXPECT_EQ(terminal.text(),
              "probe: a \"dumb\" terminal cannot place the cursor; set TERM to the one in use\n" +
                  blank_rows);
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(Terminal, IsLentToAChildAndTakenBack) {
    // The probe asks for child.exe and this file answers to it. It prints its arguments in angle
    // brackets, waits for a line, and leaves the terminal raw, which the probe has to put right.
    directory.write_script("CHILD", "printf '<%s>' \"$@\"; read line; stty raw -echo");
    terminal_session& terminal = start();
    terminal.type("c");
    ASSERT_TRUE(terminal.shows("<two words><$HOME>"));
    // The child is still waiting for its line here, so it has been given the terminal in its
    // ordinary state.
    EXPECT_TRUE(terminal.is_restored());
    terminal.type("<Enter>");
    ASSERT_TRUE(terminal.shows("key 99."));
    ASSERT_TRUE(terminal.shows("row 24"));
    EXPECT_TRUE(terminal.reports_mouse());

    terminal.type("c");
    ASSERT_TRUE(terminal.stops_showing("row 24"));
    // The first run's output is still on row 0, so its text would prove nothing. A cursor past
    // column 0 on row 1 shows that the second child has printed.
    ASSERT_TRUE(terminal.wait_until(
        [&] { return terminal.cursor().col > 0 && terminal.cursor().row == 1; }));
    terminal.type("<Ctrl-C>");
    ASSERT_TRUE(terminal.shows("row 24")) << "Ctrl-C is the child's alone";
    terminal.type("q");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(Terminal, PassesASignalToTheChildAndEndsAfterIt) {
    // The child leaves the terminal raw, and says which signal ended it.
    directory.write_script("CHILD",
                           "ended() { kill $!; echo \"$1\" > ended; exit 3; }\n"
                           "trap 'ended TERM' TERM; trap 'ended HUP' HUP; trap 'ended INT' INT\n"
                           "stty raw -echo; echo waiting; sleep 600 & wait");
    // The script waits for a background sleep because a shell runs a trap only once its foreground
    // command is over, whereas wait is broken off at once.
    for (const auto& [number, name] :
         {std::pair{SIGTERM, "TERM\n"}, {SIGHUP, "HUP\n"}, {SIGINT, "INT\n"}}) {
        SCOPED_TRACE(name);
        terminal_session& terminal = start();
        terminal.type("c");
        ASSERT_TRUE(terminal.shows("waiting"));
        terminal.send_signal(number);
        // The child exits with 3, but the probe must end with the code of the signal it was sent.
        EXPECT_EQ(terminal.wait_for_exit(), 128 + number);
        // The trap writes this file before the child exits, so it can be read here only if the
        // probe waited. The name differs in each round, so an older file cannot pass.
        EXPECT_EQ(directory.read("ended"), name) << "the child had ended first";
        EXPECT_TRUE(terminal.is_restored());
    }
}

TEST_F(Terminal, FindsABatchFileAlongPath) {
    directory.write("tools/JOB.BAT", "echo \"$1\" > seen");
    terminal_session& terminal =
        start({.environment = {"PATH=/nowhere::" + (directory / "tools").string()}});
    terminal.type("d");
    ASSERT_TRUE(terminal.shows("key 100."));
    // The semicolon reaches the batch file as part of one argument and does not split a command.
    EXPECT_EQ(directory.read("seen"), "a;b\n");
}

TEST_F(Terminal, PrintsToTheFileThatKlvPrinterNames) {
    directory.write("spool/lpt1", "before\n");
    for (const auto& [printer, shown] :
         {std::pair{"spool/lpt1", "printed"}, {"missing/lpt1", "not ready"}}) {
        terminal_session& terminal = start({.environment = {"KLV_PRINTER="s + printer}});
        terminal.type("p");
        ASSERT_TRUE(terminal.shows(shown));
    }
    // The page is added after what the file held, with its carriage return kept.
    EXPECT_EQ(directory.read("spool/lpt1"), "before\npage\r\n");
    // The failed print must not have made the missing directory.
    EXPECT_EQ(directory.names(), std::vector<std::string>{"spool"});
}

TEST_F(Terminal, HangUpEndsAWaitingAndAPollingProgram) {
    // The probe waits in two ways, asleep in read_key() and in a loop on poll_mouse(); a hang-up
    // has to end both.
    for (const std::string_view shown : {"key 120.", "polling"}) {
        terminal_session& terminal = start();
        terminal.type(shown == "polling" ? "m" : "x");
        ASSERT_TRUE(terminal.shows(shown));
        terminal.hang_up();
        EXPECT_EQ(terminal.wait_for_exit(), 128 + SIGHUP);
    }
}

TEST_F(Terminal, WaitingProgramSleepsWithoutATimeout) {
    EXPECT_TRUE(start().sleeps());
}

TEST(NoTerminal, KeysComeFromStandardInputUntilItEnds) {
    // The s suffix keeps the bytes after the zero. A zero and the byte behind it make one key, so
    // the first q is used up and the second one quits.
    const command_result finished = run_command({PROBE}, ".", "x\r\n\0qq"s);
    EXPECT_EQ(finished.exit_code, 0);
    EXPECT_EQ(finished.out + finished.err, "");

    // Here the q belongs to the zero before it, so no quitting key is left when the input runs
    // out.
    const command_result starved = run_command({PROBE}, ".", "x\0q"s);
    EXPECT_EQ(starved.exit_code, 1);
    EXPECT_THAT(starved.err, HasSubstr("probe: the input ended"));
}

}  // namespace
}  // namespace kelvora::test
