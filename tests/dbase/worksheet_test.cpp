/*
 * Reads and writes spreadsheet cells as binary records, with the expected bytes built by fixture
 * helpers. read_worksheet turns a file into a list of cells, cell_record turns a text into record
 * bytes, and append_records writes such bytes through the same open file, using the sheet read
 * from it before. One end record must stay last, and a failed append must leave the stored bytes
 * unchanged.
 */
#include "dbase/worksheet.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "platform/memory/memory_file_system.h"
#include "support/data_fixtures.h"

namespace kelvora::dbase {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using operation = platform::memory_file_system::operation;

std::vector<std::string> described(const std::vector<cell>& cells) {
    std::vector<std::string> texts;
    for (const auto& [address, type, text] : cells) {
        // Rows and columns count from 0, so row 299 in column 1 reads "B300". One letter is enough
        // for columns 0 to 25.
        const char letter = 'A' + address.column;
        texts.push_back(base::format("%c%d=%s", letter, address.row + 1, text));
    }
    return texts;
}

std::string without_end(const std::string& bytes) {
    // The end record is the last 4 bytes. With fewer bytes than that the subtraction would wrap
    // round and nothing would be cut.
    return bytes.substr(0, bytes.size() - 4);
}

class Worksheet : public testing::Test {
protected:
    worksheet read(const std::string& bytes) {
        files.put("sales.wks", bytes);
        file = files.open("sales.wks", platform::open_mode::update);
        return read_worksheet(*file);
    }

    std::string stored() const { return *files.get("sales.wks"); }

    platform::memory_file_system files;
    std::unique_ptr<platform::file> file;
};

TEST_F(Worksheet, ReadsEveryKindOfCellAndNothingElse) {
    const worksheet sheet =
        read(wks_file({wks_record(8, "width"), wks_integer("A1", -2), wks_number("B1", 19.99),
                       wks_record(14, "too short"), wks_label("A2", "red oak"),
                       wks_formula("B300", 0.5), wks_record(11, "tiny")}) +
             wks_label("A9", "after the end"));
    EXPECT_THAT(described(sheet.cells),
                ElementsAre("A1=-2", "B1=19.990000", "A2=red oak", "B300=0.500000"));
    EXPECT_TRUE(sheet.names.empty());
}

TEST_F(Worksheet, ACellHasItsLastValueInItsFirstPlace) {
    const worksheet sheet = read(wks_file(
        {wks_integer("B1", 1), wks_integer("A1", 2), wks_label("B1", "old"), wks_number("B1", 3)}));
    EXPECT_THAT(described(latest_cells(sheet.cells)), ElementsAre("B1=3.000000", "A1=2"));
}

TEST_F(Worksheet, WritesATextAsAnIntegerANumberOrALabel) {
    const std::string long_text(300, 'x');
    // An integer record takes -32767 but not -32768, and a text with a point or an exponent
    // becomes a number even when its value is whole, as "12.0" does. 1e999 is too large for a
    // double and stays a label.
    const std::pair<std::string, std::string> cases[] = {
        {"12", wks_integer("C2", 12, 0x93)},
        {"-32767", wks_integer("C2", -32767, 0x93)},
        {"-32768", wks_number("C2", -32768, 0x93)},
        {"123456789", wks_number("C2", 123456789, 0x93)},
        {"12.0", wks_number("C2", 12, 0x93)},
        {"19.99", wks_number("C2", 19.99, 0x93)},
        {".5", wks_number("C2", 0.5, 0x93)},
        {"1e3", wks_number("C2", 1000, 0x93)},
        {"1e999", wks_label("C2", "1e999")},
        {"555-1234", wks_label("C2", "555-1234")},
        {"+5", wks_label("C2", "+5")},
        {"-", wks_label("C2", "-")},
        {long_text, wks_label("C2", long_text)},
    };
    for (const auto& [text, record] : cases) {
        EXPECT_EQ(cell_record({.row = 1, .column = 2}, text, 0x93), record) << text;
    }
    // A record states its length in 16 bits, so 70,000 characters do not fit and there is no
    // record to return.
    EXPECT_EQ(cell_record({}, std::string(70000, 'x'), 0x93), std::nullopt);
}

TEST_F(Worksheet, AppendsBeforeOneEndRecord) {
    const std::string old_cell = wks_label("A1", "old");
    const std::string new_cell = wks_integer("A2", 5);
    for (const std::string& bytes : {wks_file({old_cell}), without_end(wks_file({old_cell}))}) {
        const worksheet sheet = read(bytes);
        append_records(*file, sheet, new_cell);
        EXPECT_EQ(stored(), wks_file({old_cell, new_cell}));
    }
}

TEST_F(Worksheet, DoesNotWriteIntoAFileThatStopsInARecord) {
    const std::string letter = "Dear Sir, this is not a worksheet.";
    // Taken as a record header, "Dear" gives a length of 0x7261, or 29281 bytes, far more than the
    // 34 bytes in the file.
    const worksheet sheet = read(letter);
    EXPECT_THAT([&] { append_records(*file, sheet, wks_integer("A1", 5)); },
                ThrowsMessage<base::fatal_error>(HasSubstr("sales.wks")));
    EXPECT_EQ(stored(), letter);
}

TEST_F(Worksheet, AFailedWriteLeavesItAsItWas) {
    const std::string bytes = wks_file({wks_label("A1", "old")});
    for (const int good_writes : {0, 1}) {
        files.fault = nullptr;
        const worksheet sheet = read(bytes);
        // The counter starts at 0 in each round and counts writes alone. With good_writes at 1 the
        // second write fails and so does every later one, so the old bytes must come back without
        // another write succeeding.
        files.fault = [writes = 0, good_writes](operation what, const std::string&) mutable {
            const bool fails = what == operation::write && writes++ >= good_writes;
            return fails ? std::optional(platform::dos_error::disk_full) : std::nullopt;
        };
        EXPECT_THAT([&] { append_records(*file, sheet, wks_integer("A2", 5)); },
                    ThrowsMessage<base::fatal_error>(HasSubstr("sales.wks")));
        EXPECT_EQ(stored(), bytes);
    }
}

}  // namespace
}  // namespace kelvora::dbase
