/*
 * Runs single statements and checks their effect on variables or on the host. Value statements are
 * compared by the facts left after the run, in which the newest value of a variable comes first.
 * Host statements are compared by the text of the recorded calls, which shows the arguments after
 * names, fields and file extensions have been worked out.
 */
#include "scenario.h"

namespace kelvora::test {
namespace {

TEST(ValueStatements, ChangeVariables) {
    const std::string three = "MULTIVALUED: v; ACTIONS v = c CF 10 v = bb CF 80 v = a CF 40 ";
    // The list in three starts as a, bb, c, so POPVAL takes a with its CF 40. If a WHENEVER adds 2
    // to v while t is being assigned, the popped 1 goes and 2 stays. CHR keeps the low byte: 321 -
    // 256 = 65, which is A. NUMFORMAT counts a word as 0, and in a multivalued variable the result
    // joins the old value.
    expect_facts({
        {"ACTIONS a = 1 b = 2 FORGET a FORGET none;", "b = 2"},
        {"ACTIONS a = 1 b = 2 FORGET all c = 3;", "c = 3"},
        {"ACTIONS a = 1 which = a FORGET @which;", "which = a"},
        {three + "SORTVALS v SORTVALS none;", "v = bb CF 80, a CF 40, c CF 10"},
        // The first exchange carries x past y.
        {"MULTIVALUED: v; ACTIONS v = top v = y CF 5 v = x CF 5 SORTVALS v;",
         "v = top, y CF 5, x CF 5"},
        {three + "POPVAL v, t POPVAL none, u;", "t = a CF 40; v = bb CF 80, c CF 10"},
        {"ACTIONS v = 1 POPVAL v, v;", ""},
        {"MULTIVALUED: v; WHENEVER w IF t = 1 THEN v = 2; ACTIONS v = 1 POPVAL v, t;",
         "t = 1; v = 2"},
        {"WHENEVER w IF t = 1 THEN FORGET v; ACTIONS v = 1 POPVAL v, t;", "t = 1"},
        {three + "COUNT v, n COUNT none, z FORGET v;", "n = 3; z = 0"},
        {"ACTIONS v = hello LENGTH v, n LENGTH none, z;", "n = 5; v = hello; z = 0"},
        {"ACTIONS n = 321 CHR @n, a CHR 0, b CHR 40, c;", "a = A; b = ; c = (; n = 321"},
        {"ACTIONS v = 3.14159 CF 70 NUMFORMAT v, 8.2 NUMFORMAT none, 1;", "v =     3.14 CF 70"},
        {"MULTIVALUED: v; ACTIONS v = word NUMFORMAT v, .1;", "v = 0.0, word"},
        {"ACTIONS v = 2 NUMFORMAT v, %n%s;", "v = 2.000000"},
    });
}

TEST(ValueStatements, ClearChoicesLeavesTheOtherVariablesOfTheDeclaration) {
    headless_engine klv;
    klv.run("CHOICES a, b: yes, no; ACTIONS CLEARCHOICES a CLEARCHOICES none;");
    EXPECT_THAT(klv.kb.variables.findvar("a")->choices, testing::IsEmpty());
    EXPECT_THAT(klv.kb.variables.findvar("b")->choices, testing::ElementsAre("yes", "no"));
}

TEST(ValueStatements, GetchStoresOneByte) {
    headless_engine klv;
    // The length is given because the string holds a zero byte, which would otherwise end it after
    // y. That byte is a key of its own and leaves b empty.
    klv.host.keys = std::string("y\0H", 3);
    klv.run("ACTIONS GETCH a GETCH b GETCH c;");
    EXPECT_EQ(klv.facts(), "a = y; b = ; c = H");
}

TEST(ValueStatements, TheThresholdRunsFromZeroToNinetyNine) {
    EXPECT_EQ(failure_of("ACTIONS THRESHOLD = 99;"), "");
    // 65536 and 4294967296 would become 0 if cut to 16 or 32 bits, and so pass as valid.
    for (const std::string bad : {"100", "-1", "65536", "4294967296"}) {
        EXPECT_EQ(failure_of("ACTIONS THRESHOLD = " + bad + ";"),
                  "1: " + message(engine::msg::threshold_bad));
    }
}

TEST(HostStatements, ReachTheWindows) {
    // The second argument of displaytext is 0 for DISPLAY, 2 while ECHOON holds and 1 for PRINT.
    // Fields in braces reach the host unexpanded. A variable without a value counts as 0 in
    // WINLOCATE.
    expect_calls({
        {R"(ACTIONS DISPLAY "a {b}! c" ECHOON DISPLAY "d" PRINT "e" ECHOOFF DISPLAY "";)",
         "displaytext(a {b}! c,0) displaytext(d,2) displaytext(e,1) displaytext(,0)"},
        {"ACTIONS TEXTCOLOR = 31 CLEARWIN FORMFEED;", "textcolor(31) clearwin() formfeed()"},
        {"ACTIONS WINDEF 9, 2, 3, 22, 76, 1 WINSELECT 0 WINCLOSE 12;",
         "windef(9,2,3,22,76,1) winselect(0) winclose(12)"},
        {"ACTIONS r = 70000 WINLOCATE @r, @none;", "winlocate(70000,0)"},
    });
}

TEST(HostStatements, StartPrograms) {
    // Here the field is expanded before the call, so /a {v} arrives as /a 1.
    expect_calls({
        {R"(ACTIONS v = 1 RUNEXE b:tools\prog, "/a {v}" RUNCOM prog, "" RUNDOS job;)",
         R"(runprogram(b:tools\prog.exe,/a 1) runprogram(prog.com,) rundos(job.bat))"},
        {"ACTIONS WORKSHEET klp RUNSHEET c:, book CLROFF Clron CHAINKB next;",
         "worksheet(klp) runsheet(c:,book) clear_around_programs(0) clear_around_programs(1) "
         "chainkb(next.kbs)"},
    });
}

TEST(HostStatements, ReachDataFiles) {
    // A single cell is passed as both corners of its range. DBCHOICES closes its data file
    // afterwards, and @none, having no value, stays in the file name as written.
    expect_calls({
        {"ACTIONS DBINDEX i, k DBGET a = f OR b <= (g) and c <> h, stock, all;",
         "dbindex(i.ndx,k) dbget(stock.dbf,all,[a=f]OR[b<=g]and[c<>h])"},
        {"ACTIONS DBCHOICES v, ANY, stock, f;", "dbchoices(v,stock.dbf,f,) dbclose(stock.dbf)"},
        {"ACTIONS f = data DBREWRITE @f DBAPPEND @F DBCLOSE @none;",
         "dbrewrite(data.dbf) dbappend(data.dbf) dbclose(@none.dbf)"},
        {"ACTIONS WKSREAD v, a1..b5, sales WKSWRITE v, c3, sales WFORMAT sci, 3;",
         "wksread(v,a1,b5,sales.wks) wkswrite(v,c3,c3,sales.wks) wformat(sci,3)"},
        {"ACTIONS WKSREAD v, COLUMN = price, s WKSWRITE v, RANGE = (rng), s;",
         "wksread(v,COLUMN,price,s.wks) wkswrite(v,RANGE,rng),s.wks)"},
    });
}

TEST(HostStatements, Draw) {
    // The first argument is the opcode, and places not used are 0. MOVETO x gives 0 because a bare
    // word is not looked up, whereas @x gives 9.
    expect_calls({
        {"ACTIONS GMODE 16 RECTANGLE 1, 2, 3, 4 LINETO 5, -6 TMODE GCOLOR 7 GBCOLOR 8;",
         "gstmt(57,16,0,0,0) gstmt(58,1,2,3,4) gstmt(59,5,-6,0,0) gstmt(60,0,0,0,0) "
         "gstmt(61,7,0,0,0) gstmt(62,8,0,0,0)"},
        {"ACTIONS PSET 1, 2 FILL 1, 2, 3 ELLIPSE 1, 2, 3, 4 GCLS MOUSEON MOUSEOFF;",
         "gstmt(63,1,2,0,0) gstmt(64,1,2,3,0) gstmt(65,1,2,3,4) gstmt(67,0,0,0,0) "
         "gstmt(68,0,0,0,0) gstmt(69,0,0,0,0)"},
        {R"(ACTIONS x = 9 GLOCATE @x, 2 GETMOUSE MOVETO x, 3 GDISPLAY "@x.{x}";)",
         "gstmt(70,9,2,0,0) gstmt(71,0,0,0,0) gstmt(72,0,3,0,0) gouttext(@x.9)"},
    });
}

}  // namespace
}  // namespace kelvora::test
