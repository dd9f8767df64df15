/*
 * Reads and writes ranges of a worksheet file through WKSREAD and WKSWRITE statements, with the
 * file held in memory. The constructor stores a small worksheet built from the sales records, and
 * tests that write put it back before each case, because a write adds to the file. Reads are
 * checked through the elements of v, and writes by comparing the whole file with the sales records
 * followed by the expected new ones. Names of ranges, headings and cells are matched without
 * regard to case.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "data_file_session.h"
#include "support/data_fixtures.h"

namespace kelvora::data {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The name block is defined twice, and the later definition, B2 to C3, is the one that counts. C3
// has no record and stands for an empty cell. A256 and A257 lie on either side of the last row
// that reading the Item column reaches.
const std::vector<std::string> sales{
    wks_name("BLOCK", "A1", "A1"), wks_name("block", "B2", "C3"), wks_label("A1", "Item"),
    wks_label("B1", "Price"),      wks_label("C1", "Tax"),        wks_label("A2", "bell"),
    wks_integer("B2", 8),          wks_formula("C2", 1.5),        wks_label("A3", "lamp"),
    wks_number("B3", 14.75),       wks_label("A256", "last"),     wks_label("A257", "beyond"),
};

/// A cell's record, moved to a column that one letter cannot name.
std::string in_column(int column, std::string record) {
    // Byte 5 is the low byte of the column, counted from 0. IV is 9 * 26 + 22 = 256 counted from
    // 1, so it is stored as 255.
    record[5] = static_cast<char>(column);
    return record;
}

class WorksheetFiles : public testing::Test, protected data_file_session {
protected:
    WorksheetFiles() { files.put("sales.wks", wks_file(sales)); }

    /// v[1], v[2] and so on after the statements have run.
    std::vector<std::string> elements_after(const std::string& actions) {
        run(actions);
        std::vector<std::string> values;
        // Stops at the first element without a value, so elements after a gap would go unnoticed.
        while (const auto* next =
                   kb.variables.first_value(base::format("v[%d]", values.size() + 1))) {
            values.push_back(next->text());
        }
        return values;
    }

    // A write changes no old record: new ones go behind all of them, even for a cell such as C2
    // that already has one.
    static std::string sales_with(const std::vector<std::string>& added) {
        std::vector<std::string> records = sales;
        records.insert(records.end(), added.begin(), added.end());
        return wks_file(records);
    }
};

TEST_F(WorksheetFiles, ReadsARangeIntoElements) {
    // Cells are taken row by row, whichever corner is named first, and empty ones take up no
    // element: from C2 to IV65536 there is just one value. A name in parentheses is a variable
    // that holds the heading, so (heading) means price, and one without a value finds nothing.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a2..B3", {"bell", "8", "lamp", "14.750000"}},
        {"B3..A2", {"bell", "8", "lamp", "14.750000"}},
        {"C2..IV65536", {"1.500000"}},
        {"COLUMN = item", {"bell", "lamp", "last"}},
        {"COLUMN = (heading)", {"8", "14.750000"}},
        {"ROW = BELL", {"8", "1.500000"}},
        {"RANGE = Block", {"8", "1.500000", "14.750000"}},
        {"COLUMN = absent", {}},
        {"RANGE = absent", {}},
        {"ROW = (absent)", {}},
    };
    for (const auto& [range, values] : cases) {
        EXPECT_EQ(elements_after("heading = price WKSREAD v, " + range + ", sales"), values)
            << range;
    }
}

TEST_F(WorksheetFiles, ASingleCellGoesToTheVariableWithItsType) {
    // One cell, even when written as a range such as b3..B3, goes to v itself and not to v[1]. An
    // empty cell gives a blank for both the value and its type.
    const std::pair<std::string, std::string> cases[] = {
        {"B2", "8|INTEGER"},
        {"b3..B3", "14.750000|NUMBER"},
        {"C2", "1.500000|NUMBER"},
        {"A2", "bell|LABEL"},
        {"C3", " | "},
    };
    for (const auto& [cell, shown] : cases) {
        EXPECT_THAT(run("WKSREAD v, " + cell + ", sales GDISPLAY \"{v}|{cell_type}\""),
                    ElementsAre(shown));
    }
}

TEST_F(WorksheetFiles, WritesElementsUntilTheyOrTheRangeEnd) {
    const auto three_at = [](const char* a, const char* b, const char* c) {
        return std::vector{wks_integer(a, 12), wks_number(b, 19.99), wks_label(c, "abc")};
    };
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"E5..F9", three_at("E5", "F5", "E6")},
        {"COLUMN = tax", three_at("C2", "C3", "C4")},
        {"COLUMN = beyond", three_at("A258", "A259", "A260")},
        {"ROW = lamp", three_at("B3", "C3", "D3")},
        {"RANGE = block", three_at("B2", "C2", "B3")},
        {"E5..E6", {wks_integer("E5", 12), wks_number("E6", 19.99)}},
        {"E5", {wks_label("E5", "itself")}},
        {"IV65536", {in_column(255, wks_label("A65536", "itself"))}},
        {"IV65535..IV65536",
         {in_column(255, wks_integer("A65535", 12)), in_column(255, wks_number("A65536", 19.99))}},
        {"COLUMN = absent", {}},
        {"RANGE = absent", {}},
    };
    for (const auto& [range, added] : cases) {
        files.put("sales.wks", wks_file(sales));
        // There is no v[4], so v[5] must never be written. A range of one cell takes v itself,
        // while E5..E6 has room for v[1] and v[2] only.
        run("v = itself v[1] = 12 v[2] = 19.99 v[3] = abc v[5] = 5 WKSWRITE v, " + range +
            ", sales");
        EXPECT_EQ(files.get("sales.wks"), sales_with(added)) << range;
    }
}

TEST_F(WorksheetFiles, ARangeWrittenTwiceReadsBackOnce) {
    for (const std::string range : {"B2..B3", "COLUMN = price", "RANGE = block"}) {
        files.put("sales.wks", wks_file(sales));
        const std::string write = " WKSWRITE w, " + range + ", sales ";
        const std::vector<std::string> values = elements_after(
            "w[1] = 1 w[2] = 2" + write + "w[1] = one" + write + "WKSREAD v, " + range + ", sales");
        EXPECT_EQ(values.at(0), "one");
        EXPECT_EQ(values.at(1), "2");
        // The block has four cells. The writes fill B2 and C2, B3 still holds 14.75 and C3 is
        // empty, which makes 3 values.
        EXPECT_EQ(values.size(), range.starts_with("RANGE") ? 3U : 2U) << range;
    }
}

TEST_F(WorksheetFiles, NumbersTakeTheChosenFormat) {
    // The upper half of the byte is the kind of format, 0x80 for fixed, and the lower half the
    // number of decimals: sci with 3 gives 0x90 + 3 = 0x93. An unknown kind counts as fixed, and
    // decimals are held within 0 to 15, so 16 gives 0x9F and -1 gives 0x80.
    const std::pair<std::string, int> cases[] = {
        {"SCI, 3", 0x93},  {"curr, 0", 0xA0},   {"other, 2", 0x82},
        {"sci, 16", 0x9F}, {"fixed, -1", 0x80},
    };
    for (const auto& [operands, format] : cases) {
        files.put("sales.wks", wks_file(sales));
        run("v = 7 WFORMAT " + operands + " WKSWRITE v, E5, sales");
        EXPECT_EQ(files.get("sales.wks"), sales_with({wks_integer("E5", 7, format)})) << operands;
    }
}

TEST_F(WorksheetFiles, ACellPastTheEdgeIsRefusedBeforeTheFileIsOpened) {
    const std::pair<std::string, std::string> cases[] = {
        {"A70000", "begin"},     {"IW1", "begin"},
        {"A65537", "begin"},     {"ZZ1", "begin"},
        {"A65537..A1", "begin"}, {"A1..IW1", "end"},
        {"A1..A65537", "end"},   {"C2..zz99999999999", "end"},
    };
    // Every operation on the worksheet fails, so the message about the range can appear only if
    // the range is checked before the file is touched. The last good cell is IV65536; IW is one
    // column too far.
    files.fault = [](auto, const std::string& name) {
        return name.ends_with("sales.wks") ? std::optional(platform::dos_error::not_ready)
                                           : std::nullopt;
    };
    for (const auto& [range, end] : cases) {
        for (const std::string statement : {"WKSREAD", "WKSWRITE"}) {
            const std::string actions = base::format("v = 1 %s v, %s, sales", statement, range);
            EXPECT_THAT([&] { run(actions); },
                        ThrowsMessage<base::fatal_error>(
                            HasSubstr("sales.wks: a range must " + end + " with a cell")))
                << statement << ' ' << range;
        }
    }
}

TEST_F(WorksheetFiles, ABadCellNameOrFileIsFatal) {
    // Reading must ask for no right to write, or the first statement would fail as the last case
    // below does.
    files.make_read_only("sales.wks");
    EXPECT_THAT(elements_after("WKSREAD v, ROW = lamp, sales"), ElementsAre("14.750000"));

    // A cell is one or two letters and a row from 1 up with nothing after it, which rules out
    // ABC1, 12, B, B0 and B2x.
    const std::pair<std::string, std::string> cases[] = {
        {"WKSREAD v, ABC1..B2, sales", "sales.wks: a range must begin"},
        {"WKSREAD v, 12, sales", "sales.wks: a range must begin"},
        {"WKSREAD v, A1..B, sales", "sales.wks: a range must end"},
        {"WKSWRITE v, A1..B0, sales", "sales.wks: a range must end"},
        {"WKSWRITE v, A1..B2x, sales", "sales.wks: a range must end"},
        {"WKSWRITE v, A1, absent", "absent.wks cannot be opened"},
        {"v = 1 WKSWRITE v, A1, sales", "sales.wks"},
    };
    for (const auto& next : cases) {
        EXPECT_THAT([&] { run(next.first); },
                    ThrowsMessage<base::fatal_error>(HasSubstr(next.second)));
    }
}

}  // namespace
}  // namespace kelvora::data
