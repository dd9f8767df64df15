// The real klv: on a pseudo-terminal, with real child programs, and with no terminal at all.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "support/host_files.h"
#include "support/terminal_session.h"

namespace kelvora::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Keys to type, and a text that then comes to be seen.
using exchange = std::pair<const char*, const char*>;

// Stops at the first reply that doesn't come and adds the keys typed before it to the failure. A
// reply should be a text that isn't on the screen yet, or the step is passed without waiting for
// the effect of its keys.
testing::AssertionResult goes_through(terminal_session& terminal,
                                      std::initializer_list<exchange> exchanges) {
    for (const auto& [keys, reply] : exchanges) {
        terminal.type(keys);
        if (auto seen = terminal.shows(reply); !seen) return seen << ", after typing " << keys;
    }
    return testing::AssertionSuccess();
}

// Each test writes `demo.kbs` into `work` and runs `command` there; klv is given the name without
// its extension.
struct Klv : testing::Test {
    temp_directory work;
    std::vector<std::string> command{installed_path("klv").string(), "demo"};
};

TEST_F(Klv, HoldsAConsultationOnTerminalsOfEveryUsualHeight) {
    work.write("demo.kbs", read_file(source_path("examples/plants/plants.kbs")));
    // The same keys must work at 25, 24 and 23 rows, so nothing the user needs may fall off a
    // shorter screen.
    for (const int rows : {25, 24, 23}) {
        terminal_session terminal(command, work.path(), {.rows = rows});
        ASSERT_TRUE(terminal.shows("Start a consultation"));
        // Each row starts from the screen the row before left. "ot" turns the trace on before "qc"
        // starts the consultation, as the trace is checked at the end. The 50 typed at "wet" shows
        // up as "wet 50◄" and later as "CF 50" in the trace, while 100 is typed to be refused as
        // out of range.
        ASSERT_TRUE(goes_through(terminal, {
                                               {"ot", "written to the trace file"},
                                               {"qc", "Mark everything that applies"},
                                               {"<Enter><End>", "How does it feel?"},
                                               {"/w", "Roots in wet soil get no air"},
                                               {" <Home>50<Enter>", "wet 50◄"},
                                               {"<End>", "What kind of plant"},
                                               {"<Enter><End>", "between waterings"},
                                               {"100<Enter>", "Number needs to be from"},
                                               {" /h<Enter>", "has this value because"},
                                               {" 3<Enter>", "run out of the bottom"},
                                               {"<Enter><End>", "Where does the plant stand?"},
                                               {"<Enter><End>", "too much water CF 79"},
                                               {"w", "[ WHAT IF ]"},
                                           }));
        terminal.type("<End>q");
        // Waiting for the exit also makes sure that the trace file is complete before it is read.
        EXPECT_EQ(terminal.wait_for_exit(), 0);
        EXPECT_TRUE(terminal.is_restored());
        EXPECT_THAT(work.read("demo.trc"), HasSubstr("chose wet CF 50"));
    }
}

TEST_F(Klv, GetsTheScreenBackFromTheHelpViewerAndTheEditor) {
    work.write("demo.kbs", "ACTIONS DISPLAY \"first text\";");
    // `edname` names the editor that klv starts, here the script written below.
    work.write("edname", "reword\n");
    // The script waits for a line from the terminal and puts it in place of "first". It thus
    // proves that a child gets the keyboard, and that its change reaches the file.
    work.write_script("reword", "echo editing \"$1\"; read new; sed -i \"s/first/$new/\" \"$1\"");

    terminal_session terminal(command, work.path());
    ASSERT_TRUE(terminal.shows("2Consult"));
    terminal.type("h");
    // The menu has to be gone before "2Consult" can serve, further down, as the sign that it has
    // come back.
    ASSERT_TRUE(terminal.stops_showing("2Consult"));
    ASSERT_TRUE(terminal.shows("WhatIf"));
    // The first Esc goes from the topic to the index and the second back to klv. After the editor,
    // "second text" can only appear if klv has read the changed rule base again.
    ASSERT_TRUE(goes_through(terminal, {
                                           {"<Esc>", "Esc-Exit Help"},
                                           {"<Esc>", "2Consult"},
                                           {"e", "editing demo.kbs"},
                                           {"second<Enter>", "2Consult"},
                                           {"c", "second text"},
                                       }));
}

TEST_F(Klv, StartsRealChildrenWithoutAShellBetween) {
    // Prints the last part of the working directory, the name of the program and each argument in
    // brackets. An argument with spaces would stay within one pair, and a call without arguments
    // prints "[]".
    const std::string note =
        "printf '%s:%s' \"${PWD##*/}\" \"${0##*/}\"; printf '[%s]' \"$@\"; echo";
    // The log has an absolute path because the children don't all run in the same directory.
    const std::string log = "{ " + note + "; } >>" + (work / "log").string();
    // The rule base names `one` and the answer names `job`, both without extension, so klv has to
    // find `one.exe` and `job.bat` itself.
    for (const char* name : {"in/one.exe", "in/two", "in/job.bat", "in/sheets/kl.com"}) {
        work.write_script(name, log);
    }
    work.write("in/demo.kbs", R"(AUTORUN; ASKALL;
        ACTIONS FIND typed RUNEXE one, "a {typed}" RUNCOM two, "" RUNDOS @typed
                RUNSHEET sheets, budget DISPLAY "back again~";)");

    terminal_session terminal(command, work / "in");
    ASSERT_TRUE(terminal.shows("What is the value of typed?"));
    // A shell would expand the * to file names and make a pipe of the |. Here both must arrive as
    // plain arguments: "a {typed}" becomes a, job, *, | and x, and `@typed` runs `job` with the
    // other three words. RUNSHEET starts its program inside `sheets`, hence the other directory in
    // the last line of the log.
    ASSERT_TRUE(goes_through(terminal, {{"job * | x<Enter>", "back again"}}));
    EXPECT_EQ(work.read("log"),
              "in:one.exe[a][job][*][|][x]\n"
              "in:two[]\n"
              "in:job.bat[*][|][x]\n"
              "sheets:kl.com[budget]\n");
}

TEST_F(Klv, TakesAPastedLineEndForTheEndOfAnAnswer) {
    work.write("demo.kbs", "AUTORUN; ASKALL; ACTIONS FIND x WRITEVAL answer, x;");
    terminal_session terminal(command, work.path());
    ASSERT_TRUE(terminal.shows("What is the value of x?"));
    // The paste ends in a carriage return and no Enter is typed after it, so the question would
    // stay open if a pasted line end didn't count.
    terminal.paste("forty\r");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    EXPECT_EQ(work.read("answer"), "forty\r\n");
}

TEST_F(Klv, StopsAnEndlessLoopOnCtrlC) {
    work.write("demo.kbs",
               "AUTORUN; ACTIONS DISPLAY \"looping\" x = 1 WHILETRUE x = 1 THEN y = 2 END;");
    terminal_session terminal(command, work.path());
    // The text is displayed before the loop begins, so by the time it is seen the rule base is
    // running and Ctrl-C can't hit a menu or the loading.
    ASSERT_TRUE(terminal.shows("looping"));
    terminal.type("<Ctrl-C>");
    EXPECT_EQ(terminal.wait_for_exit(), 1);
    EXPECT_TRUE(terminal.is_restored());
}

TEST_F(Klv, RunsInAScript) {
    work.write("demo.kbs", "AUTORUN; ASKALL; ACTIONS FIND x WRITEVAL answer, x;");
    // The answer comes from standard input. Both output streams must stay empty, so that a script
    // gets no screen codes or questions mixed into its output.
    const command_result answered = run_command(command, work.path(), "forty\n");
    EXPECT_EQ(answered.exit_code, 0);
    EXPECT_EQ(answered.out + answered.err, "");
    EXPECT_EQ(work.read("answer"), "forty\r\n");

    // The 2 in the expected message is the line of the rule base on which "nonsense" stands.
    work.write("demo.kbs", "AUTORUN;\nnonsense");
    const command_result broken = run_command(command, work.path());
    EXPECT_EQ(broken.exit_code, 1);
    EXPECT_THAT(broken.err, StartsWith("klv: demo.kbs:2: "));
}

TEST_F(Klv, LeavesNoClosedStandardDescriptorForAFileToTake) {
    // The order of the clauses matters: PRINT opens `klv.prn` before FIND reads the answer, and
    // DBAPPEND fails last, so that an error line is due after both. A newly opened file gets the
    // lowest free descriptor number, which is the closed one unless klv has filled it.
    work.write("demo.kbs", R"(AUTORUN; ASKALL;
        ACTIONS PRINT "printed line" FIND x WRITEVAL answer, x DBAPPEND missing;)");
    // `redirection` closes one of the three descriptors, `answer` is what the file of that name
    // then holds, with "none" for no file, and `error` is a part of the error output.
    struct closing {
        const char* redirection;
        const char* answer;
        const char* error;
    };
    // Were klv.prn to take the closed number, it would be read as the answer, or the error line
    // would be written into it.
    for (const auto& [redirection, answer, error] : {closing{"<&-", "none", "the input ended"},
                                                     {"2>&-", "forty\r\n", ""},
                                                     {">&-", "forty\r\n", "missing.dbf"}}) {
        // The shell closes the descriptor and `exec` puts klv in its own place. The program's path
        // arrives as `$0`.
        const command_result result = run_command(
            {"sh", "-c", "exec \"$0\" demo " + std::string(redirection), command.front()},
            work.path(), "forty\n");
        EXPECT_EQ(result.exit_code, 1) << redirection;
        EXPECT_THAT(result.err, HasSubstr(error)) << redirection;
        EXPECT_EQ(work.read("klv.prn"), "printed line\r\n") << redirection;
        const bool answered = std::filesystem::exists(work / "answer");
        EXPECT_EQ(answered ? work.read("answer") : "none", answer) << redirection;
        // Both files go, so that each pass is judged by what it wrote itself.
        std::filesystem::remove(work / "klv.prn");
        std::filesystem::remove(work / "answer");
    }
}

/// Runs the command while another thread writes `text` into the named pipe `pipe`.
command_result run_with_pipe(const std::vector<std::string>& command,
                             const std::filesystem::path& pipe, const std::string& text) {
    // The name must not exist yet, as `mkfifo` fails on one that does.
    EXPECT_EQ(::mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // Opening a pipe for writing blocks until someone opens it for reading, so this needs a thread
    // of its own beside the command.
    std::thread writer([&] { std::ofstream(pipe) << text; });
    command_result result = run_command(command, pipe.parent_path());
    // The writer waits for a reader until there is one.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // Opened without blocking, the reader above doesn't wait for a writer but releases one that is
    // still waiting. The join thus ends even if the command failed before it opened the pipe.
    writer.join();
    ::close(reader);
    return result;
}

// Being no regular file is not enough to be refused: a device is turned away with one line, while
// a pipe is read to its end like a file.
TEST_F(Klv, RefusesADeviceAndReadsAPipe) {
    std::filesystem::create_symlink("/dev/null", work / "null.kbs");
    const command_result refused = run_command({command[0], "null"}, work.path());
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err, "klv: null.kbs: this is a device, not a file\n");

    const command_result piped =
        run_with_pipe(command, work / "demo.kbs", "AUTORUN; ACTIONS FDISPLAY out, \"read\";");
    EXPECT_EQ(piped.exit_code, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(work.read("out"), "read\r\n");
}

TEST_F(Klv, RefusesADeviceAsADataFileOrMessageFileAndReadsAPipe) {
    work.write("demo.kbs", "AUTORUN; ACTIONS READFACTS facts FDISPLAY out, \"{x}\";");
    std::filesystem::create_symlink("/dev/null", work / "facts");
    const command_result refused = run_command(command, work.path());
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err, "klv: facts: this is a device, not a file\n");

    // The link has to go before a pipe can be made under the same name.
    std::filesystem::remove(work / "facts");
    const command_result piped = run_with_pipe(command, work / "facts", "x = read CF 100\n");
    EXPECT_EQ(piped.exit_code, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(work.read("out"), "read\r\n");

    // `facts` is still a pipe here and has no writer any more, so reading it would wait. The run
    // ends because the message file is refused before the rule base gets that far.
    std::filesystem::create_symlink("/dev/null", work / "klv.msg");
    const command_result no_messages = run_command(command, work.path());
    EXPECT_EQ(no_messages.exit_code, 1);
    EXPECT_EQ(no_messages.err, "klv: klv.msg: this is a device, not a file\n");
}

TEST_F(Klv, PassesOverASocketWhereItLooksForItsMessageFile) {
    work.write("demo.kbs", "AUTORUN; ACTIONS FDISPLAY out, \"read\";");
    // Unlike the device in the test before, a socket under this name doesn't end the run: klv goes
    // on without a message.
    const bound_socket socket(work / "klv.msg");
    const command_result result = run_command(command, work.path());
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(work.read("out"), "read\r\n");
}

}  // namespace
}  // namespace kelvora::test
