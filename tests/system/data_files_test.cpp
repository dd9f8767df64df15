// klv and klvgen together with other programs that use the same files.

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "support/data_fixtures.h"
#include "support/host_files.h"
#include "support/terminal_session.h"

namespace kelvora::test {
namespace {

using testing::ElementsAre;

using row = std::vector<std::string>;

// Each test works in a folder of its own, where the programs run and where relative file names
// lead.
class DataFiles : public testing::Test {
protected:
    /// The output of a command that must succeed.
    std::string succeed(const std::vector<std::string>& command) {
        const command_result result = run_command(command, folder.path());
        // A failure is recorded but does not stop the test, so the output may be empty when the
        // caller goes on to check it.
        EXPECT_EQ(result.exit_code, 0) << command.front() << ": " << result.err;
        return result.out;
    }

    // The actions come without the final semicolon, which is added here. Each call replaces the
    // test.kbs of the one before.
    void consult(const std::string& actions) {
        folder.write("test.kbs", "AUTORUN; ACTIONS " + actions + ';');
        succeed({installed_path("klv"), "test"});
    }

    /// The fields of each line that is not empty, with every number in one form.
    static std::vector<row> rows_of(std::string_view text, std::string_view separators) {
        std::vector<row> rows;
        for (const std::string_view line : base::split(text, "\r\n")) {
            row& fields = rows.emplace_back();
            for (const std::string_view field : base::split(line, separators)) {
                const std::optional<double> number = base::parse_real(field);
                // Programs write the same number differently: "10.50" becomes "10.5" and "1e3"
                // becomes "1000". Twelve digits keep 123456789 whole, where a plain %g would round
                // it to six.
                fields.push_back(number ? base::format("%.12g", *number) : std::string(field));
            }
        }
        return rows;
    }

    std::vector<row> dbfdump(const std::string& name) {
        return rows_of(succeed({"dbfdump", name}), " ");
    }

    std::vector<row> ssconvert(const std::string& name) {
        return rows_of(succeed({"ssconvert", "-T", "Gnumeric_stf:stf_csv", name, "fd://1"}), ",");
    }

    temp_directory folder;
};

TEST_F(DataFiles, ShapelibsFilesAreReadRewrittenAndAppendedTo) {
    succeed({"dbfcreate", "bank.dbf", "-s", "OWNER", "8", "-n", "ACCOUNT", "9", "0", "-n",
             "BALANCE", "8", "2"});
    // The two account numbers differ by 1. In single precision both would be 123456792, and the
    // search for Bob's could stop at Ann.
    succeed({"dbfadd", "bank.dbf", "Ann", "123456790", "10.5"});
    succeed({"dbfadd", "bank.dbf", "Bob", "123456789", "20.25"});

    // Bob's 20.25 is doubled to 40.5 and rewritten. The variable still holds 40.5 when Cy's record
    // is appended, which is why Cy has the same balance.
    consult(
        "v = 123456789 DBGET v = account, bank, ALL balance = (balance * 2) DBREWRITE bank "
        "owner = Cy account = 7 DBAPPEND bank");

    EXPECT_THAT(dbfdump("bank.dbf"),
                ElementsAre(row{"OWNER", "ACCOUNT", "BALANCE"}, row{"Ann", "123456790", "10.5"},
                            row{"Bob", "123456789", "40.5"}, row{"Cy", "7", "40.5"}));
}

TEST_F(DataFiles, GnumericReadsWhatWasWrittenLast) {
    folder.write("book.wks", wks_file({wks_label("A1", "Values"), wks_integer("A2", 1)}));

    // The first write fills A2 to A6 under the heading, over the 1 that was there. The second
    // changes A2 to -7 and writes 19.99 to A3 again, and the cells below must keep their values.
    consult(
        "v[1] = first v[2] = 19.99 v[3] = 1e3 v[4] = 555-1234 v[5] = 123456789 "
        "WKSWRITE v, COLUMN = Values, book v[1] = -7 WKSWRITE v, A2..A3, book");

    EXPECT_THAT(ssconvert("book.wks"), ElementsAre(row{"Values"}, row{"-7"}, row{"19.99"},
                                                   row{"1000"}, row{"555-1234"}, row{"123456789"}));
}

// Puts one table into three formats, expects the same rule base from each, and then consults it
// once for each example.
TEST_F(DataFiles, EveryExampleOfEveryKindOfTableReachesItsOwnConclusion) {
    const std::vector<row> table = rows_of(read_file(source_path("examples/trees/trees.txt")), " ");
    const row& names = table.front();
    const std::vector<row> examples(table.begin() + 1, table.end());

    std::vector<std::string> create{"dbfcreate", "trees.dbf"};
    for (const std::string& name : names) create.insert(create.end(), {"-s", name, "10"});
    succeed(create);
    for (row add : examples) {
        add.insert(add.begin(), {"dbfadd", "trees.dbf"});
        succeed(add);
    }
    std::vector<std::string> cells;
    for (std::size_t col = 0; col < names.size(); ++col) {
        for (std::size_t line = 0; line < table.size(); ++line) {
            const char letter = 'A' + col;
            // The heading goes to row 1 and the first example to row 3, so row 2 of the worksheet
            // stays empty.
            cells.push_back(wks_label(base::format("%c%d", letter, line == 0 ? 1 : line + 2),
                                      table[line][col]));
        }
    }
    folder.write("trees.wks", wks_file(cells));

    const std::string klvgen = installed_path("klvgen");
    succeed({klvgen, "Text", source_path("examples/trees/trees.txt"), "text.kbs"});
    succeed({klvgen, "Worksht", "trees.wks", "sheet.kbs"});
    succeed({klvgen, "Database", "trees.dbf", "base.kbs"});
    const std::string rule_base = folder.read("text.kbs");
    EXPECT_EQ(folder.read("sheet.kbs"), rule_base);
    EXPECT_EQ(folder.read("base.kbs"), rule_base);

    for (const row& example : examples) {
        std::string answers;
        // The last column is the conclusion, which klv has to find by itself, so it is not among
        // the answers.
        for (std::size_t col = 0; col + 1 < names.size(); ++col) {
            answers += names[col] + " = " + example[col] + ' ';
        }
        // Drops what klvgen puts before the rules, since the test brings its own ACTIONS with the
        // answers filled in. If there were no "RULE 0", substr would throw.
        const std::string rules = rule_base.substr(rule_base.find("RULE 0"));
        // WRITEVAL adds to the end of the file, so the result of the previous example has to go
        // first.
        folder.write("found", "");
        folder.write("test.kbs",
                     "AUTORUN; ACTIONS " + answers + "FIND tree WRITEVAL found, tree;\n" + rules);
        succeed({installed_path("klv"), "test"});
        EXPECT_EQ(folder.read("found"), example.back() + "\r\n");
    }
}

// Unlike the test above, this one leaves the generated file untouched, so klv has to ask for the
// value itself.
TEST_F(DataFiles, AGeneratedRuleBaseIsConsultedAsItStands) {
    folder.write("table.txt", "legs animal\n2 hen\n4 cow\n");
    succeed({installed_path("klvgen"), "Text", "table.txt", "farm.kbs"});

    terminal_session terminal({installed_path("klv"), "farm"}, folder.path());
    ASSERT_TRUE(terminal.shows("Consult"));
    terminal.type("c");
    ASSERT_TRUE(terminal.shows("What is the value of legs?"));
    terminal.type("4<Enter>");
    EXPECT_TRUE(terminal.shows("The value of animal is cow"));
}

TEST_F(DataFiles, KlvgenRefusesATableThatIsADevice) {
    for (const std::string kind : {"Text", "Worksht", "Database"}) {
        // Calls run_command directly, because succeed() would report the expected exit code as a
        // failure.
        const command_result result =
            run_command({installed_path("klvgen"), kind, "/dev/null", "out.kbs"}, folder.path());
        EXPECT_EQ(result.exit_code, 3);
        EXPECT_EQ(result.err, "klvgen: /dev/null: this is a device, not a file\n");
    }
}

TEST_F(DataFiles, APipeIsReadAsAFileIsButNotWrittenInPlace) {
    // The blank at the start of each record is the mark that dBASE keeps there for a record that
    // is not deleted. It is no part of the field.
    const std::string stock = dbf_file({{"ITEM", 'C', 8}}, {" saw", " drill"});
    {
        const piped_file pipe(folder / "t.dbf", stock);
        // The second DBGET must go on to the second record, although a pipe cannot be wound back
        // to be read again.
        consult("DBGET ANY, t, ALL DBGET ANY, t, ALL FDISPLAY got, \"{item}\"");
        EXPECT_EQ(folder.read("got"), "drill\r\n");
    }
    {
        const piped_file pipe(folder / "w.dbf", stock);
        // Appending to a dBASE file also changes the record count in its header, and a pipe offers
        // no way back to it.
        folder.write("test.kbs", "AUTORUN; ACTIONS DBAPPEND w;");
        const command_result appended = run_command({installed_path("klv"), "test"}, folder.path());
        EXPECT_EQ(appended.exit_code, 1);
        EXPECT_EQ(appended.err, "klv: w.dbf: this is a pipe, which cannot be written in place\n");
    }
    const piped_file table(folder / "table.dbf",
                           dbf_file({{"COLOUR", 'C', 5}, {"FRUIT", 'C', 5}}, {" red  apple"}));
    succeed({installed_path("klvgen"), "Database", "table.dbf", "out.kbs"});
    EXPECT_THAT(folder.read("out.kbs"), testing::HasSubstr("COLOUR=red"));
}

// Each reader gets input without end and must stop with its usual message after a modest amount.
// The count written into the header is 0x003D0900, lowest byte first, which is 4000000. The 97
// bytes kept are 32 for the file, 32 for each of the two fields and 1 that ends the field list.
TEST_F(DataFiles, AReaderMeetsItsLimitsInAPipeThatNeverEndsAsSoonAsOnADisk) {
    // A header that counts more records than any table may have.
    const std::string header = dbf_file({{"COLOUR", 'C', 5}, {"FRUIT", 'C', 5}}, {}, 3)
                                   .replace(4, 4, std::string("\x00\x09\x3D\x00", 4))
                                   .substr(0, 97);
    folder.write("stock.dbf", dbf_file({{"ITEM", 'C', 8}}, {" saw"}));
    folder.write("get.kbs", "AUTORUN; ACTIONS DBGET ANY, t, ALL;");
    folder.write("ndx.kbs",
                 "AUTORUN; ACTIONS w = saw DBINDEX ix, item DBGET w = item, stock, ALL;");
    const struct {
        std::string command, pipe, start, repeated;
        int exit_code;
        std::string err;
    } cases[] = {
        {"klvgen Text t.txt o.kbs", "t.txt", "", "red big apple\n", 2,
         "klvgen: t.txt:601: a table can have at most 599 examples\n"},
        {"klvgen Database t.dbf o.kbs", "t.dbf", header, " red  apple", 2,
         "klvgen: t.dbf:600: a table can have at most 599 examples\n"},
        {"klvtree t.trc", "t.trc", "", "!   step\n", 2, "klvtree: t.trc: Trace file too big\n"},
        {"klvtreeh t.trc", "t.trc", "", "!   step\n", 2, "klvtreeh: t.trc: Trace file too big\n"},
        {"klv get", "t.dbf", "", "y\n", 1,
         "klv: t.dbf is not a dBASE II or III file (its version byte is 121)\n"},
        {"klv ndx", "ix.ndx", "", "y\n", 1,
         "klv: Can't use index file ix.ndx: page 2681 is missing or incomplete\n"},
    };
    // This is 64 MiB, sixteen times what a reader may take below.
    constexpr std::uint64_t most = std::uint64_t{64} << 20;
    for (const auto& [command, pipe, start, repeated, exit_code, err] : cases) {
        SCOPED_TRACE(command);
        endless_pipe endless(folder / pipe, start, repeated, most);
        const std::vector<std::string_view> split = base::split(command, " ");
        std::vector<std::string> words(split.begin(), split.end());
        words.front() = installed_path(words.front());
        const command_result result = run_command(words, folder.path());
        EXPECT_EQ(result.err, err);
        EXPECT_EQ(result.exit_code, exit_code);
        // What the reader read, and what waited for it in the pipe when it stopped.
        EXPECT_LT(endless.taken(), std::uint64_t{4} << 20);
        // Two cases use t.dbf and two use t.trc, so the name must be free again for the next one.
        std::filesystem::remove(folder / pipe);
    }
}

// Each klv adds 2000 entries to a text file, a value file, the printer file and a database, all
// shared with the other. The order in which they mix is open, so only the contents are compared.
TEST_F(DataFiles, TwoKlvAppendingToTheSameFilesAtOnceLoseNothing) {
    constexpr int appends = 2000;
    succeed({"dbfcreate", "log.dbf", "-s", "WHO", "1", "-n", "N", "6", "0"});
    std::vector<std::vector<std::string>> commands;
    std::vector<row> lines;
    std::vector<row> values;
    for (const std::string who : {"A", "B"}) {
        // Every line carries the writer and its number, so a lost one can be told from the rest.
        // The value file gets the bare name, and there only the number of entries counts.
        folder.write(who + ".kbs", base::format("AUTORUN; ACTIONS who = %s FOR n = 1 TO %d "
                                                "FDISPLAY shared, \"%s {n}\" WRITEVAL values, who "
                                                "PRINT \"%s {n}\" DBAPPEND log END;",
                                                who, appends, who, who));
        commands.push_back({installed_path("klv"), who});
        for (int n = 1; n <= appends; ++n) lines.push_back({who, std::to_string(n)});
        values.insert(values.end(), appends, {who});
    }
    for (const command_result& each : run_at_once(commands, folder.path())) {
        EXPECT_EQ(each.exit_code, 0) << each.err;
    }

    // What went astray, counted: the rows themselves would be thousands.
    const auto astray = [](std::vector<row> found, std::vector<row> wanted) {
        // set_difference needs both sides sorted, and it counts duplicates: 1999 rows of "A"
        // against 2000 make one lost. Two lines run together, as in "A 1B 1", make two lost and
        // one foreign.
        std::ranges::sort(found);
        std::ranges::sort(wanted);
        std::vector<row> lost;
        std::vector<row> foreign;
        std::ranges::set_difference(wanted, found, std::back_inserter(lost));
        std::ranges::set_difference(found, wanted, std::back_inserter(foreign));
        return base::format("%d lost, %d foreign", lost.size(), foreign.size());
    };
    constexpr std::string_view none = "0 lost, 0 foreign";
    std::vector<row> records = dbfdump("log.dbf");
    EXPECT_EQ(records.front(), (row{"WHO", "N"}));
    // The first row of the dump holds the field names, which are not a record.
    records.erase(records.begin());
    EXPECT_EQ(astray(records, lines), none);
    EXPECT_EQ(astray(rows_of(folder.read("shared"), " "), lines), none);
    EXPECT_EQ(astray(rows_of(folder.read("klv.prn"), " "), lines), none);
    EXPECT_EQ(astray(rows_of(folder.read("values"), " "), values), none);
}

// Plays one sale through the terminal and checks the database and worksheet files with other
// programs while klv is still running. Each key is sent only after its question is on the screen.
TEST_F(DataFiles, TheStockExampleRecordsASale) {
    std::filesystem::copy(source_path("examples/stock"), folder.path());

    terminal_session terminal({installed_path("klv"), "stock"}, folder.path());
    ASSERT_TRUE(terminal.shows("Consult"));
    terminal.type("c");
    ASSERT_TRUE(terminal.shows("What would you like?"));
    terminal.type("<Right><Enter>");
    ASSERT_TRUE(terminal.shows("tube: 40 in stock at 5.25 each."));
    terminal.type("12<Enter>");
    // Twelve at 5.25 are 63.00, and 53.55 is that less 15 percent. The stock falls from 40 to 28.
    ASSERT_TRUE(terminal.shows("That comes to 53.55, and leaves 28 in stock."));

    // Row 0 holds the field names, so row 2 is the second record, the one that <Right> chose in
    // the menu.
    EXPECT_EQ(dbfdump("stock.dbf").at(2), (row{"tube", "5.25", "28"}));
    EXPECT_EQ(dbfdump("sales.dbf").back(), (row{"tube", "12", "53.55"}));
    EXPECT_EQ(ssconvert("till.wks").back(), (row{"Total", "53.55"}));

    // WhatIf on the number sells again, from what is left.
    terminal.type("w");
    ASSERT_TRUE(terminal.shows("Change the answer for which variable?"));
    terminal.type("<Right><Enter>");
    ASSERT_TRUE(terminal.shows("How many?"));
    terminal.type("3<Enter>");
    // Three at 5.25 come to the full 15.75. The 25 left are 28 - 3, not 40 - 3, so the first sale
    // still counts.
    ASSERT_TRUE(terminal.shows("That comes to 15.75, and leaves 25 in stock."));
    EXPECT_EQ(dbfdump("sales.dbf").back(), (row{"tube", "3", "15.75"}));
}

TEST_F(DataFiles, TheStockExampleSellsOnlyAWholeNumberUpToWhatIsOnHand) {
    const std::string warning = "Number needs to be from 1";
    // An answer that is not a number, or is 0, brings up the warning and the question again. The
    // last answer of each case gets past that, to a refusal or a sale. "1e1" counts as 10: 52.50
    // less 15 percent is 44.625, shown and stored as 44.62.
    const struct {
        const char* item_keys;
        std::vector<std::string> answers;  // all but the last are asked again
        const char* shown;
        std::optional<row> sold;
    } cases[] = {
        {"", {"9x6z63", "12abc", "0", "2.5"}, "Sorry, we cannot sell you 2.5.", std::nullopt},
        {"", {"13"}, "Sorry, we cannot sell you 13.", std::nullopt},
        {"<Right>",
         {"1e1"},
         "That comes to 44.62, and leaves 30 in stock.",
         row{"tube", "10", "44.62"}},
    };
    for (const auto& sale : cases) {
        SCOPED_TRACE(sale.answers.front());
        using enum std::filesystem::copy_options;
        // The cases share one folder, so each starts by putting the original files back over those
        // that a sale may have changed. Both options are needed: without overwrite_existing the
        // second round would fail on files that exist, and without recursive, copy() given any
        // other option would skip the directory's contents.
        std::filesystem::copy(source_path("examples/stock"), folder.path(),
                              overwrite_existing | recursive);
        // Kept as raw bytes, so that even a rewrite with equal values but another layout would
        // show up after a refused sale.
        const std::string stock = folder.read("stock.dbf");
        const std::string sales = folder.read("sales.dbf");
        const std::string till = folder.read("till.wks");

        terminal_session terminal({installed_path("klv"), "stock"}, folder.path());
        ASSERT_TRUE(terminal.shows("Consult"));
        terminal.type("c");
        ASSERT_TRUE(terminal.shows("What would you like?"));
        terminal.type(std::string(sale.item_keys) + "<Enter>");
        ASSERT_TRUE(terminal.shows("How many?"));
        for (std::size_t i = 0; i + 1 < sale.answers.size(); ++i) {
            terminal.type(sale.answers[i] + "<Enter>");
            ASSERT_TRUE(terminal.shows(warning)) << sale.answers[i];
            terminal.type("<Enter>");
            // The warning has to be gone before the next answer is typed. Otherwise the next wait
            // for it could be met by the old one still on the screen.
            ASSERT_TRUE(terminal.stops_showing(warning));
        }
        terminal.type(sale.answers.back() + "<Enter>");
        ASSERT_TRUE(terminal.shows(sale.shown));

        if (sale.sold) {
            EXPECT_EQ(dbfdump("sales.dbf").back(), *sale.sold);
        } else {
            // A refusal must leave all three files as they were, not just the list of sales.
            EXPECT_EQ(folder.read("stock.dbf"), stock);
            EXPECT_EQ(folder.read("sales.dbf"), sales);
            EXPECT_EQ(folder.read("till.wks"), till);
        }
    }
}

}  // namespace
}  // namespace kelvora::test
