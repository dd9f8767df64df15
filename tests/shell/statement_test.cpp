/*
 * Exercises the statements of the rule language one group at a time: output and its fields, key
 * reading, windows, child processes, chaining, and data files that turn out to be devices or
 * pipes. Rule bases come mainly from running, and the results are read from the screen, the
 * printer text, the recorded child calls or the file system in memory. The data file tests share
 * one pattern: a table of cases puts a special file in place, runs the statements on it and
 * compares what is shown or reported.
 */
#include <gmock/gmock.h>

#include "shell/klv_rig.h"
#include "support/data_fixtures.h"

namespace kelvora::test {
namespace {

using call = platform::recording_runner::call;
using operation = platform::memory_file_system::operation;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Runs the statements in an empty consultation window, and then waits.
std::string running(const std::string& statements, const std::string& declarations = "") {
    // The closing GETCH keeps the consultation open, because its windows would be gone from the
    // screen once it ended.
    return "AUTORUN; " + declarations + " ACTIONS " + statements + " GETCH last_key;";
}

// A number in a field is its width: {#12x} sets five blanks before the seven characters of "7 CF
// 80", and {4m} cuts "the one" to "the ". Values of m come newest first, one to a line. A field
// that is never closed, or whose name has 41 letters, ends the text there.
TEST(Display, FillsInFields) {
    const std::pair<std::string, std::string> text_and_print[] = {
        {"[{3x}] [{ x\n}] [{#x}] [{#12x}]", "[  7] [7] [7 CF 80] [     7 CF 80]"},
        {"[{none}] [{2none}]", "[] [  ]"},
        {"{m} a_b", "two\r\nthe one a_b"},
        {"{4m}", " two\r\nthe "},
        {"kept {x", "kept "},
        {"kept {" + std::string(41, 'n') + "} lost", "kept "},
    };
    for (const auto& [text, print] : text_and_print) {
        klv_rig klv(
            running("x = 7 CF 80 m = the_one m = two PRINT \"" + text + "\"", "MULTIVALUED: m;"));
        klv.run();
        EXPECT_EQ(klv.printed(), print + "\r\n");
    }
}

// The ~ stops the output between b and c, so the first check sees "a b" and the second, after a
// key, "a bc". The printer gets what stands between ECHOON and ECHOOFF, hence no d.
TEST(Display, PausesAndEchoesToThePrinter) {
    klv_rig klv(running(R"(PRINT "p" ECHOON DISPLAY "a_b~c" ECHOOFF DISPLAY "d" FORMFEED)",
                        "RUNTIMEMODE;"));
    klv.user.on_wait([&] { EXPECT_THAT(klv.screen(dialog_area), StartsWith("a b\n\n")); });
    EXPECT_THAT(klv.screen_after(" ", dialog_area), StartsWith("a bc\nd\n\n"));
    EXPECT_EQ(klv.printed(), "p\r\na bc\r\n\f\r\n");
}

// The window is 78 columns wide inside. A line that fills it exactly must not leave an empty line
// behind, and 81 characters must carry 123 over.
TEST(Display, LosesNoCharacterAtTheEdgeOfTheWindow) {
    const std::string full(78, 'x');
    klv_rig klv(running("DISPLAY \"" + full + "\" DISPLAY \"" + full + "123\""));
    EXPECT_THAT(klv.screen_after("", dialog_area), StartsWith(full + "\n" + full + "\n123\n"));
}

TEST(Print, WarnsOnceThatThePrinterIsNotReady) {
    klv_rig klv(running(R"(PRINT "a" PRINT "b" DISPLAY "done")"));
    // A directory under the printer file's name makes opening it for writing fail. Just one key is
    // typed later, so a second warning would hold the program before "done".
    klv.files.make_directory("klv.prn");
    klv.user.on_wait([&] { EXPECT_THAT(klv.screen(), HasSubstr("printer is not ready")); });
    EXPECT_THAT(klv.screen_after(" "), HasSubstr("done"));
}

// An extended key arrives as a zero and then its scan code. For F2 that is 60, the character <, so
// a prints as nothing and b as <.
TEST(Getch, ReadsAnExtendedKeyAsTwoAndKnowsNoHotKeys) {
    klv_rig klv(running("GETCH a GETCH b GETCH c PRINT \"{a},{b},{c}\""));
    klv.user.type("<F2>k");
    klv.run();
    EXPECT_EQ(klv.printed(), ",<,k\r\n");
}

// GETCH takes the first half of Down and the pause takes the blank, after which the second half
// must not turn up in b.
TEST(Getch, ForgetsHalfAKeyOnceAnotherIsRead) {
    klv_rig klv(running(R"(GETCH a DISPLAY "~" GETCH b PRINT "{b}")"));
    klv.user.type("<Down> k");
    klv.run();
    EXPECT_EQ(klv.printed(), "k\r\n");
}

// The high digit of an attribute is the background and the low one the text colour: background 4
// with colour 14 gives 0x4E, and colour 17 gives 0xC1, as its 16 becomes the blink bit. Text
// starts one row and column inside the border, so a window at 3, 10 writes at {4, 11}. Selecting a
// window that does not exist leads back to the main one.
TEST(UserWindows, TakeTextInTheirOwnColours) {
    const struct {
        const char* statements;
        platform::position where;
        platform::attribute attr;
    } cases[] = {
        {"", {1, 1}, 0x40},
        {"TEXTCOLOR = 14 WINLOCATE 2, 5", {3, 6}, 0x4E},
        {"TEXTCOLOR = 17", {1, 1}, 0xC1},
        {"WINDEF 1, 3, 10, 4, 20, 1", {4, 11}, 0x40},
        {"WINDEF 1, 3, 10, 4, 20, 1 WINSELECT 0 WINSELECT 1", {4, 11}, 0x10},
        {"WINDEF 1, 3, 10, 4, 20, 1 WINSELECT 1 WINSELECT 2", {1, 1}, 0x40},
        {"WINDEF 1, 3, 10, 4, 20, 1 WINSELECT 1 WINCLOSE 1", {1, 1}, 0x40},
        // The program closes window 1, whose place in the window library then goes to window 2.
        {"WINDEF 1, 3, 10, 4, 20, 1 RUNEXE p, \"\" WINDEF 2, 5, 5, 4, 20, 3 WINCLOSE 1 WINSELECT 2",
         {6, 6},
         0x30},
    };
    for (const auto& c : cases) {
        klv_rig klv(running(c.statements + std::string(" DISPLAY \"here\""), "BGCOLOR = 4;"));
        klv.screen_after("");
        EXPECT_EQ(find_text(klv.last_seen, "here"), c.where) << c.statements;
        EXPECT_EQ(klv.last_seen.at(c.where).attr, c.attr) << c.statements;
    }
}

// Window 1 moves between two places 120 times. "left 60" must still be visible although the window
// has since been defined again elsewhere.
TEST(UserWindows, CanBeDefinedAgainAndAgainAndLeaveWhatTheyShowed) {
    klv_rig klv(running(R"(FOR i = 1 TO 60 WINDEF 1, 2, 2, 3, 20, 1 DISPLAY "left {i}"
                                           WINDEF 1, 2, 40, 3, 20, 1 DISPLAY "right {i}" END)"));
    EXPECT_THAT(klv.screen_after(""), AllOf(HasSubstr("left 60"), HasSubstr("right 60")));
}

TEST(UserWindows, AllCloseWithTheConsultation) {
    klv_rig klv(R"(ACTIONS WINDEF 1, 3, 10, 4, 20, 1 DISPLAY "first"
                           WINDEF 1, 3, 40, 4, 20, 1 DISPLAY "second~";)");
    const auto both = AllOf(HasSubstr("first"), HasSubstr("second"));
    klv.user.type("c").on_wait([&] { EXPECT_THAT(klv.screen(), both); });
    // Ten line breaks and nothing else mean that the dialog area is empty again.
    EXPECT_EQ(klv.screen_after(" ", dialog_area), std::string(10, '\n'));
}

// Arguments are split at blanks, and the two blanks after -n yield no empty argument. In the
// READLINE case a;, $(b) and >c reach the child as plain words.
TEST(ProgramStatements, StartTheChildWithItsArguments) {
    const std::pair<const char*, call> statement_and_call[] = {
        {"RUNEXE tool, \"-n  {n}\"", {"tool.exe", {"-n", "5"}}},
        {"RUNCOM tool, \"\"", {"tool.com", {}}},
        {"RUNDOS job", {"job.bat", {}, true}},
        {"READLINE answer, typed RUNDOS @typed", {"job.bat", {"a;", "$(b)", ">c"}, true}},
        {"RUNSHEET sheets, budget", {"kl.com", {"budget"}}},
        {"WORKSHEET KLP RUNSHEET sheets, budget", {"klp.com", {"budget"}}},
    };
    for (const auto& [statement, expected] : statement_and_call) {
        klv_rig klv(running(std::string("n = 5 ") + statement));
        klv.files.put("answer", "job a; $(b) >c");
        // The child finds a cleared screen. It then fails as a missing program would, and the
        // consultation must carry on with its windows back and no error box.
        klv.programs.child = [&](const call& c) {
            EXPECT_EQ(klv.screen(), std::string(25, '\n'));
            throw platform::file_error(platform::dos_error::file_not_found, c.program);
        };
        EXPECT_THAT(klv.screen_after(""), AllOf(StartsWith("┌──"), Not(HasSubstr("ERROR"))));
        EXPECT_THAT(klv.programs.calls, ElementsAre(expected)) << statement;
    }
}

TEST(ProgramStatements, LeaveTheWindowsAloneAfterClroff) {
    klv_rig klv(running(R"(DISPLAY "kept" CLROFF RUNEXE tool, "" RUNDOS job)"));
    EXPECT_THAT(klv.screen_after(""), HasSubstr("kept"));
}

TEST(Runsheet, WorksInItsDirectoryAndComesBack) {
    klv_rig klv(running("RUNSHEET sheets, budget"));
    klv.files.make_directory("sheets");
    std::string directory;
    // The directory is noted while the child runs, because RUNSHEET has changed it back by the
    // time run returns.
    klv.programs.child = [&](const call&) { directory = klv.files.current_directory(); };
    klv.run();
    EXPECT_EQ(directory, "/work/sheets");
    EXPECT_EQ(klv.files.current_directory(), "/work");
}

TEST(Chainkb, NamesTheNextRuleBaseAndEnds) {
    klv_rig klv(running("CHAINKB next"));
    EXPECT_EQ(klv.run(), 10);
    EXPECT_EQ(klv.files.get("cname"), "next.kbs\r");
}

// A plain name is written as it is, while one with .. gets the drive and directory put before it.
// From A:\sub the second .. of ..\..\outside\next cannot climb above the drive, so it leads to
// /drives/A/outside.
TEST(Chainkb, LeadsTheNextRunToTheRuleBaseThatTheNameMeansOnItsDrive) {
    const struct {
        std::string given, written, leads_to;
    } cases[] = {
        {"next", "next.kbs", "/drives/A/sub/next.kbs"},
        {"..\\..\\outside\\next", "A:\\sub\\..\\..\\outside\\next.kbs",
         "/drives/A/outside/next.kbs"},
        {"..\\next", "A:\\sub\\..\\next.kbs", "/drives/A/next.kbs"},
        {"a:next", "a:next.kbs", "/drives/A/next.kbs"},
    };
    for (const auto& [given, written, leads_to] : cases) {
        klv_rig klv(running("READLINE where, w CHAINKB @w"));
        // The rule base is copied before the change of directory, since demo.kbs is looked up
        // relative to the current one.
        klv.files.put("/drives/A/sub/demo.kbs", *klv.files.get("demo.kbs"));
        klv.files.put("/drives/A/sub/where", given);
        klv.files.change_directory("a:\\sub");
        EXPECT_EQ(klv.run(), 10) << given;
        const std::string cname = klv.files.get("cname").value_or("");
        EXPECT_EQ(cname, written + '\r');
        // The next run is started in the same directory, with the name on its command line.
        klv.files.put(leads_to, "");
        EXPECT_EQ(klv.files.status(written)->real_name, leads_to) << given;
    }
}

// PRINT "on" stands last so that an empty printer text proves the consultation stopped at the
// device.
TEST(DataFiles, ThatAreDevicesEndTheConsultationWithALineThatNamesThem) {
    const struct {
        std::string device, statements, declarations;
    } cases[] = {
        {"facts", "READFACTS facts"},
        {"zw.wks", "WKSREAD t, A1..B2, zw"},
        {"zw.wks", "t = 1 WKSWRITE t, A1, zw"},
        {"zz.txt", "subject = tyres HELPTOPIC zz, subject"},
        {"db.dbf", "DBGET ANY, db, ALL"},
        {"ix.ndx", "wanted = saw DBINDEX ix, item DBGET wanted = item, stock, ALL"},
        {"book.txt", "GMODE 14 v = fruit", "HYPERTEXT v: 1, 1, 19, 3, book;"},
        {"klv.msg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements);
        klv_rig klv("AUTORUN; " + c.declarations + " ACTIONS " + c.statements + " PRINT \"on\";");
        // A dBASE record opens with a flag byte, which is blank for a record that has not been
        // deleted; hence the blank before saw.
        klv.files.put("stock.dbf", dbf_file({{"ITEM", 'C', 8}}, {" saw"}));
        // What came first of /dev/zero, which would never end.
        klv.files.put_device(c.device, c.device == "klv.msg" ? shipped_messages() : "");
        const std::string line = c.device + ": this is a device, not a file";
        klv.user.on_wait([&] { EXPECT_THAT(klv.screen(), HasSubstr(line)); });
        EXPECT_EQ(klv.run(), 1);
        EXPECT_EQ(klv.err.str(), "klv: " + line + "\n");
        EXPECT_EQ(klv.printed(), "");
    }
}

// In the first database case the second DBGET must go on reading from the open pipe, as drill can
// come from nowhere else.
TEST(DataFiles, ThatArePipesAreReadAsFilesAre) {
    const struct {
        std::string pipe, contents, statements, shown;
    } cases[] = {
        {"facts", "a = 1 CF 90\r\n", "READFACTS facts DISPLAY \"{#a}\"", "1 CF 90"},
        {"db.dbf", dbf_file({{"ITEM", 'C', 8}}, {" saw", " drill"}),
         "DBGET ANY, db, ALL DISPLAY \"{item}\" DBGET ANY, db, ALL DISPLAY \"and {item}\"",
         "saw\nand drill"},
        {"ix.ndx", ndx_file(8, {{{0, 1, "saw"}}}),
         "wanted = saw DBINDEX ix, item DBGET wanted = item, stock, ALL DISPLAY \"got {item}\"",
         "got saw"},
        {"zw.wks", wks_file({wks_integer("A1", 7)}), "WKSREAD t, A1..A1, zw DISPLAY \"t={t}\"",
         "t=7"},
        {"zz.txt", "tyres 0 .pa\r\nPump them up.\r\n", "subject = tyres HELPTOPIC zz, subject",
         "Pump them up."},
    };
    for (const auto& [pipe, contents, statements, shown] : cases) {
        SCOPED_TRACE(statements);
        klv_rig klv(running(statements));
        klv.files.put("stock.dbf", dbf_file({{"ITEM", 'C', 8}}, {" saw"}));
        klv.files.put_pipe(pipe, contents);
        EXPECT_THAT(klv.screen_after("", dialog_area), HasSubstr(shown)) << klv.err.str();
    }
}

TEST(DataFiles, ThatArePipesGiveEachStatementThatOpensOneWhatItsWriterBringsForThatOpen) {
    const struct {
        std::string pipe, first, second, statements, shown;
    } cases[] = {
        {"facts", "a = one CF 90\r\n", "a = two CF 90\r\n",
         "READFACTS facts DISPLAY \"{a}\" FORGET a READFACTS facts DISPLAY \"{a}\"", "one\ntwo"},
        {"db.dbf", dbf_file({{"ITEM", 'C', 8}}, {" saw"}), dbf_file({{"ITEM", 'C', 8}}, {" drill"}),
         "DBGET ANY, db, ALL DISPLAY \"{item}\" DBCLOSE db DBGET ANY, db, ALL DISPLAY \"{item}\"",
         "saw\ndrill"},
        {"db.dbf", dbf_file({{"ITEM", 'C', 8}}, {" saw"}), dbf_file({{"ITEM", 'C', 8}}, {" drill"}),
         "DBCHOICES w, ANY, db, item DBGET ANY, db, ALL DISPLAY \"{choice_count} {item}\"",
         "1 drill"},
        {"zw.wks", wks_file({wks_integer("A1", 1)}), wks_file({wks_integer("A1", 2)}),
         "WKSREAD t, A1..A1, zw DISPLAY \"{t}\" WKSREAD t, A1..A1, zw DISPLAY \"{t}\"", "1\n2"},
        {"zz.txt", "tyres 0 .pa\r\nPump.\r\n", "tyres 0 .pa\r\nPatch.\r\n",
         "subject = tyres HELPTOPIC zz, subject HELPTOPIC zz, subject", "Pump.\n\nPatch."},
    };
    for (const auto& [pipe, first, second, statements, shown] : cases) {
        SCOPED_TRACE(statements);
        klv_rig klv(running(statements));
        // A writer that brings one text to the first open and another to each open after it.
        int opens = 0;
        // The hook sees file operations before they happen, so it can refill the pipe at the
        // moment of opening. The empty result lets the operation go ahead without an error.
        klv.files.fault = [&](operation what, const std::string& path) {
            if (what == operation::open && path.ends_with('/' + pipe)) {
                klv.files.put_pipe(path, opens++ == 0 ? first : second);
            }
            return std::optional<platform::dos_error>();
        };
        EXPECT_THAT(klv.screen_after("", dialog_area), HasSubstr(shown)) << klv.err.str();
        // Two opens are required: one would serve both statements the same text, and a third would
        // take text that a real writer had meant for a later reader.
        EXPECT_EQ(opens, 2);
    }
}

TEST(DataFiles, ThatArePipesAreReadNoFurtherThanAStatementLooks) {
    const std::string more(std::size_t{1} << 20, 'y');  // As good as endless to these readers.
    const struct {
        std::string pipe, contents, statements, shown;
    } cases[] = {
        {"db.dbf", dbf_file({{"ITEM", 'C', 8}}, {" saw"}) + more,
         "DBGET ANY, db, ALL DISPLAY \"{item}\"", "saw"},
        {"zz.txt", "tyres 0 .pa\r\nPump them up.\r\n.pa\r\n" + more,
         "subject = tyres HELPTOPIC zz, subject", "Pump them up."},
    };
    for (const auto& [pipe, contents, statements, shown] : cases) {
        SCOPED_TRACE(statements);
        klv_rig klv(running(statements));
        klv.files.put_pipe(pipe, contents);
        EXPECT_THAT(klv.screen_after("", dialog_area), HasSubstr(shown)) << klv.err.str();
        // What get returns here is the part still unread. Of the 1,048,576 extra bytes more than
        // 983,040 must remain, which leaves room for buffering but not for reading to the end.
        EXPECT_GT(klv.files.get(pipe)->size(), more.size() - 64 * 1024);
    }
}

// DBREWRITE needs a current record, so its case reads one from the pipe first; the refusal comes
// with the writing.
TEST(DataFiles, ThatArePipesCannotBeWrittenInPlace) {
    for (const auto& [pipe, statements] :
         {std::pair<std::string, std::string>{"db.dbf", "DBAPPEND db"},
          {"db.dbf", "DBGET ANY, db, ALL item = drill DBREWRITE db"},
          {"zw.wks", "t = 1 WKSWRITE t, A1, zw"}}) {
        SCOPED_TRACE(statements);
        klv_rig klv("AUTORUN; ACTIONS " + statements + " PRINT \"on\";");
        klv.files.put_pipe(pipe, pipe == "db.dbf" ? dbf_file({{"ITEM", 'C', 8}}, {" saw"})
                                                  : wks_file({wks_integer("A1", 7)}));
        EXPECT_EQ(klv.run(), 1);
        EXPECT_EQ(klv.err.str(),
                  "klv: " + pipe + ": this is a pipe, which cannot be written in place\n");
        EXPECT_EQ(klv.printed(), "");
    }
}

// The second READLINE must continue where the first stopped. Opening the device afresh, or reading
// ahead and dropping the rest, would lose "again".
TEST(DataFiles, ThatAreDevicesGiveReadlineALineAtATime) {
    klv_rig klv("AUTORUN; ACTIONS READLINE tty, a READLINE tty, b PRINT \"{a} {b}\";");
    klv.files.put_device("tty", "typed\nagain\n");
    EXPECT_EQ(klv.run(), 0);
    EXPECT_EQ(klv.printed(), "typed again\r\n");
}

}  // namespace
}  // namespace kelvora::test
