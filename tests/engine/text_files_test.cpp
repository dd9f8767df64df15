/*
 * Checks the statements that read and write text files, with an in-memory file system in place of
 * a disk. Most tests put a file there, run a rule base and compare the file, the facts or the host
 * calls that result. A fault function can make a chosen file operation fail, which is how a full
 * disk is played out.
 */
#include "base/text.h"
#include "scenario.h"

namespace kelvora::test {
namespace {

using platform::dos_error;
using operation = platform::memory_file_system::operation;

TEST(LineFiles, AreAppendedToInTheDataDirectory) {
    headless_engine klv({.datadir = "data"});
    klv.files.put("data/out", "old\r\n");
    // The variable none has no value, so its WRITEVAL adds no line.
    klv.run(R"(ACTIONS v = 1 WRITEVAL out, v WRITEVAL out, none FDISPLAY out, "v is {v}";)");
    EXPECT_EQ(klv.files.get("data/out"), "old\r\n1\r\nv is 1\r\n");
}

TEST(LineFiles, AreReadLineByLineToTheirEnd) {
    headless_engine klv;
    klv.files.put("in", "(555) 123-4567\r\n\n" + std::string(81, 'x'));
    // The second READLINE goes on in the file already open and ignores the name it is given. The
    // 81 characters come in pieces of 79 and 2. An empty line still counts as a value, so the loop
    // ends only when the file does.
    klv.run(R"(ACTIONS READLINE in, v LOOPKNOWN v WRITEVAL out, v READLINE ignored, v END;)");
    EXPECT_EQ(klv.files.get("out"), "(555) 123-4567\r\n\r\n" + std::string(79, 'x') + "\r\nxx\r\n");
}

TEST(LineFiles, AreReadFromTheStartInEachConsultation) {
    headless_engine klv;
    klv.files.put("in", "1\n2\n");
    klv.run("ACTIONS READLINE in, v;");
    klv.kb.variables.freetreevals();
    // Consulting again must reopen the file; reading on from the old place would give 2.
    klv.inference.consult();
    EXPECT_EQ(klv.facts(), "v = 1");
}

TEST(TextFiles, ThatDoNotOpenArePassedOverExceptByWriteval) {
    // v is missing from the facts because a READLINE that cannot open its file takes away the
    // value it had.
    expect_facts({{R"(ACTIONS v = 1 t = topic READLINE no\f, v FDISPLAY no\f, "x" READFACTS no\f
                      WRITEFACTS no\f REPORT no\f HELPTOPIC no\f, t;)",
                   "t = topic"}});
    EXPECT_EQ(failure_of(R"(ACTIONS WRITEVAL no\f, v;)"), "1: Can't open file");
}

TEST(TextFiles, PassOverAByteOrderMarkExceptInReadline) {
    const std::string mark(base::byte_order_mark);
    headless_engine klv;
    klv.files.put("facts", mark + "a = 1 CF 90\r\n");
    klv.files.put("guide.txt", mark + "t 2\r\n.pa\r\npage");
    klv.files.put("lines", mark + "line\r\n");
    klv.run("ACTIONS READFACTS facts t = t HELPTOPIC guide, t READLINE lines, v;");
    EXPECT_EQ(klv.facts(), "a = 1 CF 90; t = t; v = " + mark + "line");
    EXPECT_EQ(joined(klv.host.calls), "put_text(page)");
}

TEST(TextFiles, AFullDiskIsFatalAndSparesWhatWasThere) {
    for (const std::string statement :
         {"WRITEVAL f, v", R"(FDISPLAY f, "text")", "WRITEFACTS f", "REPORT f FIND x"}) {
        for (const operation failing : {operation::write, operation::open}) {
            SCOPED_TRACE(statement);
            headless_engine klv;
            klv.files.put("f", "precious\r\n");
            // An empty optional lets the operation go ahead, so just the chosen kind fails.
            klv.files.fault = [&](operation what, const std::string&) {
                return what == failing ? std::optional(dos_error::disk_full) : std::nullopt;
            };
            // The rule with EXPLAIN gives REPORT something to write.
            EXPECT_EQ(failure_of(klv, "ACTIONS v = 1 " + statement +
                                          R"(; RULE r IF v = 1 THEN x = 1 EXPLAIN "why";)"),
                      "0: " + std::string(platform::file_error(dos_error::disk_full, "f").what()));
            // REPORT is left out because it starts its file afresh, as the report test below
            // shows.
            if (!statement.starts_with("REPORT")) {
                EXPECT_EQ(klv.files.get("f"), "precious\r\n");
            }
        }
    }
}

TEST(FactsFiles, KeepValuesWithTheirCertainties) {
    headless_engine klv;
    klv.answers = {{"city", {"New York\tdropped", 90}}, {"town", {"Old Sarum"}}};
    klv.run(R"(MULTIVALUED: B;
               ACTIONS B = 1 B = 2 CF 30 FIND city FIND town a[town] = 7 WRITEFACTS facts;)");
    // Blanks are written as ^ so that a value stays one word, and the answer was cut at its tab.
    // Values go out newest first, so reading them back turns their order round: B returns as 1, 2.
    EXPECT_EQ(klv.files.get("facts"),
              "a[Old^Sarum] = 7 CF 100\r\nB = 2 CF 30\r\nB = 1 CF 100\r\ncity = New^York CF 90\r\n"
              "test.kbs = yes CF 100\r\ntown = Old^Sarum CF 100\r\n");

    klv.run("ACTIONS READFACTS facts;");
    EXPECT_EQ(klv.facts(),
              "a[Old Sarum] = 7; B = 1, 2 CF 30; city = New York CF 90; town = Old Sarum");
}

TEST(FactsFiles, HaveTheirBadLinesSkipped) {
    headless_engine klv;
    // 65586 is 65536 + 50 and would pass as 50 if cut to 16 bits. A line without CF is skipped
    // too, and (gone) is kept as text, not worked out.
    klv.files.put("f", "a = 1 CF 101\nb = 1 CF -1\nc = 1\n\nd = (gone) CF 5\ne = 1 CF 65586");
    klv.run("ACTIONS READFACTS f;");
    EXPECT_EQ(klv.facts(), "d = (gone) CF 5");
}

TEST(Report, GetsTheExplanationOfEachRuleTriedAndAgainAfterAFind) {
    headless_engine klv;
    klv.files.put("log", "old\r\n");
    klv.answers = {{"b", {"2"}}};
    // An explanation is written when its rule is tried, even if the rule fails. At that point b
    // has no value and shows as a blank; after FIND b the text is written again with 2.
    klv.run(R"(ACTIONS REPORT log a = 1 FIND x;
               RULE bare   IF a = 0 THEN x = 0 EXPLAIN "no else";
               RULE fails  IF a = 0 THEN x = 0 ELSE y = 0 EXPLAIN "else";
               RULE holds  IF a = 1 THEN FIND b x = 1 EXPLAIN "b is {b}.";)");
    klv.inference.close_report();
    // With its value gone x is sought anew, and the unchanged file then shows that a closed report
    // gets no more text.
    klv.kb.variables.findvar("x")->freevals();
    klv.inference.backchain("x");
    EXPECT_EQ(klv.files.get("log"), "no else\r\nelse\r\nb is  .\r\nb is 2.\r\n");
}

TEST(HelpTopics, ShowOnePageOfTheirFile) {
    // The text before the first .pa is the index of topics and page numbers. A line with just ~
    // waits for a key between two parts of a page.
    const std::string topics =
        "one 2 two 24\r\nfar 999 back -9\r\n.pa\r\nfirst\r\n~\r\nagain\r\n.pa\r\nsecond";
    const std::pair<std::string, std::string> pages[] = {
        {"ONE", "put_text(first\r) wait_for_key() put_text(again\r)"},
        {"two", "put_text(second)"},
        {"far", ""},
        {"back", ""},
        {"first", ""},
    };
    for (const auto& [topic, page] : pages) {
        headless_engine klv;
        klv.files.put("guide.txt", topics);
        // The first HELPTOPIC runs while t has no value and shows nothing.
        klv.run("ACTIONS HELPTOPIC guide, t t = " + topic + " HELPTOPIC guide, t;");
        EXPECT_EQ(joined(klv.host.calls), page) << topic;
    }
}

TEST(HelpTopics, OfTheSystemAreAlsoSoughtInDriveA) {
    headless_engine klv;
    // Both files lie in drive A, but just the system's own is found there, whatever the case of
    // its name.
    klv.files.put("/drives/A/klvhelp.txt", "t 1 .pa\nsystem");
    klv.files.put("/drives/A/guide.txt", "t 1 .pa\nguide");
    klv.run("ACTIONS t = t HELPTOPIC guide, t HELPTOPIC KlvHelp, t;");
    EXPECT_EQ(joined(klv.host.calls), "put_text(system)");
}

}  // namespace
}  // namespace kelvora::test
