/*
 * Runs klvgen as a whole program on an in-memory machine and checks the rule base, the messages
 * and the exit status. klvgen reads a table of examples as text, a worksheet or a dBASE file and
 * writes a rule for each example: the last filled cell is the conclusion and the filled cells
 * before it are the conditions. Rule bases are also loaded into klv's own engine, and two tests
 * compare the words that both programs know. A failed run must leave the earlier rule base alone.
 */
#include "klvgen/klvgen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/reader/statement_syntax.h"
#include "klvgen/statement_words.h"
#include "klvgen/unknown_word.h"
#include "platform/memory/memory_machine.h"
#include "platform/text_stream.h"
#include "support/data_fixtures.h"
#include "support/headless_engine.h"
#include "support/screen_text.h"

namespace kelvora::klvgen {
namespace {

using namespace std::string_literals;
using namespace test;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using operation = platform::memory_file_system::operation;

/// A machine with a table in "table" and an earlier rule base in "out.kbs".
struct generation : platform::memory_machine {
    // Without a terminal klvgen ends at once on an error, where on one it waits for a key, as the
    // last test shows. The table is read-only, so a run that had to write to it would fail. The
    // old content of "out.kbs" lets expect_failure_saying see whether a refused run touched the
    // output.
    explicit generation(const std::string& table) {
        user.offered.interactive = false;
        files.put("table", table);
        files.make_read_only("table");
        files.put("out.kbs", "earlier");
    }

    int generate(const platform::arguments& args) { return run("klvgen", klvgen::run, args); }
    int generate_as(const std::string& type) { return generate({type, "table", "out.kbs"}); }

    std::string rule_base() {
        // Reads as text, so that callers can match \n; files.get() gives the bytes with the line
        // ends of a file.
        return platform::read_text(*files.open("out.kbs", platform::open_mode::read));
    }

    /// Through klv's own reader, so that klvgen's checks cannot fall behind it. Every condition
    /// must compare its variable with the cell.
    void expect_klv_reads_it() {
        test::headless_engine klv;
        EXPECT_NO_THROW(klv.load(rule_base())) << rule_base();
        for (const engine::rule& read : klv.kb.rules()) {
            for (const engine::premise& condition : read.premises) {
                // klv takes the word unknown as a test for a missing value. Such a rule is valid,
                // so loading it without an exception would not reveal that it ignores the cell.
                EXPECT_FALSE(condition.tests_unknown)
                    << condition.varname.text() << "=" << condition.value.text();
            }
        }
    }

    void expect_failure_saying(const std::string& text) {
        // Both streams are joined, so the message may go to either one, but a second line on the
        // other still fails the check.
        const std::string said = out.str() + err.str();
        EXPECT_THAT(said, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(files.get("out.kbs"), "earlier");
    }
};

/// `before`, a number counted from 1 and `after`, that many times.
std::string numbered(int count, const std::string& before, const std::string& after) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += before + std::to_string(i) + after;
    return text;
}

TEST(Klvgen, EveryKindOfTableGivesTheSameRuleBase) {
    const std::vector<dbf_field> fields{{"colour", 'C', 4}, {"size", 'C', 6}, {"fruit", 'C', 12}};
    // The first byte of a record is a blank, or "*" for a deleted one, which gives no rule. The
    // fields follow without separators in widths 4, 6 and 12, so the first record holds "red ", "
    // big" and "apple". In the last one the size "*" stands for an empty cell.
    const std::vector<std::string> records{" red    bigapple", "*bluetiny  berry",
                                           "     small damson plum", " RED *     cherry"};
    // The names of the kinds ignore case. In text a blank, comma or tab ends a cell, and blank
    // lines are skipped. In the worksheet the cells come out of order, row 2 is a line under the
    // names, the formula in B5 counts as empty, and the later "red" in A3 replaces "green".
    const std::pair<std::string, std::string> tables[] = {
        {"text",
         "colour,size\tfruit\r\n\r\nred big apple\r\n*any small damson_plum\r\nRED * cherry\x1A"},
        {"WORKSHT",
         wks_file({wks_label("C1", "fruit"), wks_label("A1", "colour"), wks_label("B1", "size"),
                   wks_label("A2", "======"), wks_label("C5", "cherry"), wks_label("A5", "RED"),
                   wks_formula("B5", 7), wks_label("A3", "green"), wks_label("B3", "big"),
                   wks_label("C3", "apple"), wks_label("C4", " damson plum "),
                   wks_label("B4", "small"), wks_label("A3", "red")})},
        {"Database", dbf_file(fields, records)},
        {"Database", dbf_file(fields, records, 3, 5)},
    };
    // RED and red make one choice, listed in its first spelling, though each rule keeps its own.
    // Blanks within a cell become underscores.
    const std::string expected =
        "ACTIONS\n\tFIND fruit\n\tDISPLAY \"The value of fruit is {fruit}\";\n\n"
        "RULE 0\nIF\tcolour=red AND\n\tsize=big\nTHEN\tfruit=apple;\n\n"
        "RULE 1\nIF\tsize=small\nTHEN\tfruit=damson_plum;\n\n"
        "RULE 2\nIF\tcolour=RED\nTHEN\tfruit=cherry;\n\n"
        "ASK colour: \"What is the value of colour?\";\nCHOICES colour: red;\n\n"
        "ASK size: \"What is the value of size?\";\nCHOICES size: big,small;\n\n";
    for (const auto& [type, table] : tables) {
        for (const bool piped : {false, true}) {
            generation pc(table);
            // A pipe can be read just once and from front to back, so the readers must manage
            // without seeking.
            if (piped) pc.files.put_pipe("table", table);
            EXPECT_EQ(pc.generate_as(type), 0) << type << (piped ? " through a pipe" : "");
            EXPECT_EQ(pc.files.get("out.kbs"), platform::to_file_text(expected)) << type;
            EXPECT_EQ(pc.out.str() + pc.err.str(), "");
            pc.expect_klv_reads_it();
        }
    }
}

TEST(Klvgen, WritesWhatTheTableCallsFor) {
    const std::string longest_word(39, 'w');
    // A column that mixes numbers and words, such as 12 and "word", gets no choice list. A row
    // with fewer cells moves the conclusion to the left: "x y" under three names concludes b=y. A
    // zero byte ends the text. The largest table has 21 attributes and 599 examples, RULE 0 to
    // RULE 598.
    const struct {
        std::string type;
        std::string table;
        testing::Matcher<std::string> rule_base;
    } cases[] = {
        {"Text", "a g\n12 x\nword y", EndsWith("of a?\";\n")},
        {"Text", "a g\n-12 x\n3.5 y", EndsWith("CHOICES a: -12,3.5;\n\n")},
        {"Text", "a b g\n* x y", AllOf(HasSubstr("ASK a"), Not(HasSubstr("CHOICES a")))},
        {"Text", "a b g\n", AllOf(HasSubstr("FIND g"), Not(HasSubstr("RULE")))},
        {"Text", "a b g\nx y", HasSubstr("IF\ta=x\nTHEN\tb=y;")},
        {"Text", "a g\nx y\0\nz z"s, Not(HasSubstr("z"))},
        {"Text", "a g\nx " + longest_word, HasSubstr("g=" + longest_word + ';')},
        {"Text", "\xEF\xBB\xBF"s + "a g\nx y", HasSubstr("IF\ta=x\nTHEN\tg=y;")},
        {"Text", "count end g\n1 2 y", HasSubstr("IF\tcount=1 AND\n\tend=2\nTHEN\tg=y;")},
        {"Text", "a b g\nunknowns unknown\nx y Unknown",
         AllOf(HasSubstr("IF\ta=unknowns\nTHEN\tb=unknown;"), HasSubstr("THEN\tg=Unknown;"))},
        {"Text", numbered(21, " a", "") + '\n' + numbered(21, " v", ""), HasSubstr("\ta21=v21;")},
        {"Text", "a g\n" + numbered(599, "1 v", "\n"), HasSubstr("RULE 598\n")},
        {"Worksht",
         wks_file({wks_label("A1", "net weight"), wks_label("B1", "g"), wks_number("A3", 3),
                   wks_integer("B3", -2)}),
         HasSubstr("IF\tnet_weight=3.000000\nTHEN\tg=-2;")},
    };
    for (const auto& [type, table, rule_base] : cases) {
        generation pc(table);
        EXPECT_EQ(pc.generate_as(type), 0) << pc.err.str();
        EXPECT_THAT(pc.rule_base(), rule_base);
        pc.expect_klv_reads_it();
    }
}

TEST(Klvgen, WarnsOnceForEachChoiceListThatDropsValues) {
    std::string table = "word number letter goal\n";
    // The rows run from "a 1a a xa" to "r 1r p xr". The first column has 18 values, 3 more than
    // the 15 listed; the third stops at "p" and has 16, 1 too many.
    for (char c = 'a'; c <= 'r'; ++c) {
        table += c + " 1"s + c + ' ' + std::min(c, 'p') + " x" + c + '\n';
    }
    // P is p again and adds nothing to either count. The 1 is a number among words such as "1a",
    // so that column has no choice list and no warning.
    generation pc(table + "P 1 P x\n");

    EXPECT_EQ(pc.generate_as("Text"), 0);
    EXPECT_THAT(pc.rule_base(), HasSubstr("CHOICES word: a,b,c,d,e,f,g,h,i,j,k,l,m,n,o;"));
    EXPECT_EQ(pc.err.str(),
              "klvgen: table: warning: 3 values of word are left out of its 15 choices\n"
              "klvgen: table: warning: 1 value of letter is left out of its 15 choices\n");
}

TEST(Klvgen, WarnsOfEachExampleWithTooFewCells) {
    generation pc("colour,size,fruit\nred,big,apple\n,small,plum\n\nred big\ngreen * fig");

    EXPECT_EQ(pc.generate_as("Text"), 0);
    EXPECT_THAT(pc.rule_base(), HasSubstr("RULE 1\nIF\tcolour=small\nTHEN\tsize=plum;"));
    EXPECT_EQ(pc.err.str(),
              "klvgen: table:3: warning: example 2 (RULE 1) has 2 cells for 3 attributes and "
              "concludes size=plum; write \"*\" for an empty cell\n"
              "klvgen: table:5: warning: example 3 (RULE 2) has 2 cells for 3 attributes and "
              "concludes size=big; write \"*\" for an empty cell\n");
    pc.expect_klv_reads_it();
}

TEST(Klvgen, KnowsTheStatementsThatKlvKnows) {
    // klvgen has its own list of the names that klv reads as statements and refuses conclusions
    // about them. Comparing whole sets fails for a word missing on either side.
    const engine::message_table messages(test::shipped_message_file());
    std::set<std::string> klv_words;
    for (const engine::statement_syntax& statement : engine::statement_table()) {
        klv_words.insert(base::to_lower(statement.key.text(messages)));
    }
    std::set<std::string> klvgen_words;
    for (const std::string_view word : statement_words()) klvgen_words.insert(base::to_lower(word));
    EXPECT_EQ(klvgen_words, klv_words);
}

TEST(Klvgen, KnowsTheUnknownWordThatKlvKnows) {
    // klv takes its unknown word from the message file, so klvgen's copy has to change along with
    // it.
    const engine::message_table messages(test::shipped_message_file());
    EXPECT_TRUE(messages.is(unknown_word, engine::msg::unknown_word)) << unknown_word;
}

TEST(Klvgen, RefusesATableThatGivesNoSoundRuleBase) {
    // Adds the names of three attributes, which keeps each case down to the cells that matter.
    const auto sheet = [](std::vector<std::string> cells) {
        cells.insert(cells.end(),
                     {wks_label("A1", "a"), wks_label("B1", "b"), wks_label("C1", "g")});
        return wks_file(cells);
    };
    // Two fields make a header of 32 + 2 * 32 = 96 bytes before its end mark. The damaged cases
    // overwrite the record size at bytes 10 and 11 or remove the mark at byte 96.
    const std::vector<dbf_field> fields{{"A", 'C', 4}, {"G", 'C', 4}};
    const struct {
        std::string type;
        std::string table;
        int status;
        std::string message;
    } cases[] = {
        {"Text", numbered(22, " a", ""), 1, "table: a table can have at most 21 attributes"},
        {"Worksht", sheet({wks_label("V1", "v")}), 1, "21 attributes"},
        {"Database", dbf_file(std::vector<dbf_field>(22, {"A", 'C', 1}), {}), 1, "21 attributes"},
        {"Text", "a g\n" + numbered(600, "x v", "\n"), 2,
         "table:601: a table can have at most 599"},
        {"Worksht", sheet({wks_label("A602", "x")}), 2, "table:602:"},
        {"Database", dbf_file(fields, std::vector<std::string>(600, " x   y")), 2, "table:600:"},
        {"Text", "a g\nx " + std::string(42, 'w'), 4, "table:2: \"www"},
        {"Text", "a g\nx " + std::string(41, 'w'), 3, "not one word"},
        {"Text", "", 3, "names"},
        {"Text", "\na g\nx y", 3, "names"},
        {"Text", "a! g\nx y", 3, "attribute 1 is named \"a!\""},
        {"Text", "a g\nx y\n\nx no.", 3, "table:4: example 2 (RULE 1) holds \"no.\""},
        {"Text", "a g\n( y", 3, "example 1 (RULE 0) holds \"(\""},
        {"Text", "a g\nx y z", 3, "example 1 (RULE 0) has more cells"},
        {"Text", "a b g\n* * y", 3, "example 1 (RULE 0) has no condition"},
        {"Text", "a g\nx *", 3, "example 1 (RULE 0) has no conclusion"},
        {"Worksht", sheet({wks_label("A3", "x"), wks_label("B3", "y")}), 3, "no conclusion"},
        {"Worksht", sheet({wks_label("A3", "two\nlines")}), 3,
         "table:3: example 1 (RULE 0) holds \"two<0Ah>lines\""},
        {"Text", "a g\n\xEF\xBB\xBFx y", 3, "table:2: example 1 (RULE 0) holds \"<EFh>\""},
        {"Text", "colour end kind\nred big apple\ngreen pear", 3,
         "table:3: example 2 (RULE 1) concludes end=pear, but klv reads end as a statement "
         "(it has 2 cells for 3 attributes)"},
        {"Database", dbf_file({{"A", 'C', 4}, {"LENGTH", 'C', 4}}, {" x   5"}), 3,
         "example 1 (RULE 0) concludes LENGTH=5"},
        {"Text", "colour fruit\nred pear\nunknown apple", 3,
         "table:3: example 2 (RULE 1) tests colour=unknown in column 1, but klv reads unknown "
         "there as \"colour has no value\""},
        {"Text", "a b g\nx UnKnown y", 3, "example 1 (RULE 0) tests b=UnKnown in column 2"},
        {"Worksht", sheet({wks_label("B3", "UNKNOWN"), wks_label("C3", "y")}), 3,
         "table:3: example 1 (RULE 0) tests b=UNKNOWN in column 2"},
        {"Database", dbf_file({{"COLOUR", 'C', 7}, {"FRUIT", 'C', 5}}, {" UNKNOWNapple"}), 3,
         "table:1: example 1 (RULE 0) tests COLOUR=UNKNOWN in column 1"},
        {"Worksht", sheet({wks_label("E1", "e")}), 3, "attribute 4 has no name"},
        {"Database", dbf_file(fields, {"*", " x"}), 3, "table:2: example 1 (RULE 0) has no concl"},
        {"Database", "a g\nx y", 3, "table is not a dBASE"},
        {"Database", dbf_file(fields, {" x   y"}).replace(10, 2, "\xFF\xFF"), 3,
         "table is damaged: its header counts records of 65535 bytes"},
        {"Database", dbf_file(fields, {" x   y"}).erase(96, 1), 3,
         "table is damaged: its header ends inside a field descriptor"},
        {"Spreadsheet", "a g\nx y", 3, "\"Spreadsheet\" is not a kind of table"},
    };
    for (const auto& [type, table, status, message] : cases) {
        SCOPED_TRACE(message);
        generation pc(table);
        EXPECT_EQ(pc.generate_as(type), status);
        pc.expect_failure_saying(message);
    }
}

TEST(Klvgen, RefusesACommandLineThatCannotWork) {
    // "./OUT.KBS" is the table itself under another spelling. This has to be noticed before the
    // output is written, or the table would be lost.
    const std::pair<platform::arguments, std::string> cases[] = {
        {{"Text", "table"}, "usage: klvgen"},
        {{"Text", "absent", "out.kbs"}, "File absent not found."},
        {{"Database", "absent", "out.kbs"}, "File absent not found."},
        {{"Text", "table", "nowhere/out.kbs"}, "nowhere/out.kbs"},
        {{"Text", "out.kbs", "./OUT.KBS"}, "would replace the table"},
        {{"Text", "zero", "out.kbs"}, "klvgen: zero: this is a device, not a file\n"},
        {{"Database", "zero", "out.kbs"}, "klvgen: zero: this is a device, not a file\n"},
    };
    for (const auto& [args, message] : cases) {
        generation pc("a g\nx y");
        // What came first of /dev/zero, which would never end.
        pc.files.put_device("zero", "a g\nx y");
        EXPECT_EQ(pc.generate(args), 3) << message;
        pc.expect_failure_saying(message);
    }
}

TEST(Klvgen, AFullDiskOrMemoryKeepsTheEarlierRuleBase) {
    generation full_disk("a g\nx y");
    // Writes alone fail, so the table is still read and the message has to name the output.
    full_disk.files.fault = [](operation what, const std::string&) {
        return what == operation::write ? std::optional(platform::dos_error::disk_full)
                                        : std::nullopt;
    };
    EXPECT_EQ(full_disk.generate_as("Text"), 3);
    full_disk.expect_failure_saying("out.kbs");

    generation full_memory("a g\nx y");
    // The lambda has no return statement, so its type is spelled out; it would otherwise be void,
    // which does not convert to the optional error that a fault gives. The exception must end as
    // status 5 and a message.
    full_memory.files.fault = [](operation, const std::string&) -> std::nullopt_t {
        throw std::bad_alloc();
    };
    EXPECT_EQ(full_memory.generate_as("Text"), 5);
    full_memory.expect_failure_saying("out of memory");
}

TEST(Klvgen, OnATerminalAMissingTableIsShownUntilAKey) {
    platform::memory_machine pc;
    // The check runs while klvgen waits for a key, when the message has to be on the screen.
    // finished() below then shows that the blank was used.
    pc.user.on_wait([&] { EXPECT_EQ(row_text(pc.console.text(), 0), "File absent not found."); });
    pc.user.type(" ");
    EXPECT_EQ(pc.run("klvgen", run, {"Text", "absent", "out.kbs"}), 3);
    EXPECT_TRUE(pc.user.finished());
}

}  // namespace
}  // namespace kelvora::klvgen
