/*
 * Opens dBASE files built as strings, then reads, rewrites and appends records and compares the
 * stored bytes. The fixture's open replaces stock.dbf each time and gives back a dbslot, whose
 * construction already checks the header, so damage shows as an exception from open itself. With
 * through_pipe set the same bytes arrive through a pipe, and several tests run both ways to hold
 * the two to the same answers. Tests of refused or failed writes also check that the file is left
 * byte for byte as it was.
 */
#include "dbase/dbslot.h"

#include <gmock/gmock.h>

#include "base/bytes.h"
#include "platform/memory/memory_file_system.h"
#include "support/data_fixtures.h"

namespace kelvora::dbase {
namespace {

using namespace std::string_literals;
using test::dbf_file;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using operation = platform::memory_file_system::operation;

// A record takes 11 bytes: a mark, blank for a live record or * for a deleted one, and 5 bytes for
// each field. In version 3 the header has 32 bytes, then 32 for each of the two fields, then an
// end byte at 96, so the records start at 97.
const std::vector<test::dbf_field> stock_fields{{"NAME", 'C', 5}, {"PRICE", 'N', 5}};

std::string stock(const std::vector<std::string>& records, int version = 3) {
    return dbf_file(stock_fields, records, version);
}

// Asks for the file's name as well as the reason, so a refusal that does not say which file it is
// about fails the test.
auto is_refused(const std::string& reason) {
    return ThrowsMessage<base::fatal_error>(AllOf(HasSubstr("stock.dbf"), HasSubstr(reason)));
}

class Dbslot : public testing::Test {
protected:
    dbslot open(const std::string& bytes) {
        if (through_pipe) {
            files.put_pipe("stock.dbf", bytes);
            return {"stock.dbf", platform::open_to_read_through(files, "stock.dbf")};
        }
        files.put("stock.dbf", bytes);
        // Opened for update because rewrite and append work on the same slot that reads.
        return {"stock.dbf", files.open("stock.dbf", platform::open_mode::update)};
    }

    /// Each live record after its number.
    std::vector<std::string> records_of(const std::string& bytes) {
        dbslot file = open(bytes);
        std::vector<std::string> records;
        // Deleted records are passed over but keep their numbers, so the record after a deleted
        // second one is 3.
        while (const auto record = file.dbnextrec()) {
            records.push_back(std::to_string(file.recno()) + ':' + std::string(*record));
        }
        return records;
    }

    std::string stored() const { return *files.get("stock.dbf"); }

    platform::memory_file_system files;
    file_opener opener{files};
    /// Whether `open` has the bytes come through a pipe, which must read as a disk does.
    bool through_pipe = false;
};

constexpr bool on_disk_and_through_a_pipe[] = {false, true};

TEST_F(Dbslot, ReadsRewritesAndAppendsInEveryVersion) {
    for (const int version : {1, 2, 3, 9}) {
        SCOPED_TRACE(version);
        const std::string bytes = stock({" oak     12", "*elm      7", " ash    3.5"}, version);
        EXPECT_THAT(records_of(bytes), ElementsAre("1:oak     12", "3:ash    3.5"));

        dbslot file = open(bytes);
        // A field given as nullopt keeps what it held when a record is rewritten, and is left
        // blank when one is appended. Numbers are set to the right of their field.
        file.rewrite(opener, 3, {std::nullopt, "4"});
        file.append({"yew", std::nullopt});
        EXPECT_EQ(stored(), stock({" oak     12", "*elm      7", " ash      4", " yew"}, version));
    }
}

TEST_F(Dbslot, ReadsOnlyWholeRecordsThatTheHeaderCounts) {
    for (const bool piped : on_disk_and_through_a_pipe) {
        SCOPED_TRACE(piped ? "through a pipe" : "on a disk");
        through_pipe = piped;
        // Four ways for count and length to disagree or run out: the second record lacks its end,
        // the header counts 10 records where 2 exist, bytes follow the last counted record, and
        // the file stops right after a header that counts none. None of these is an error for
        // reading.
        const std::string bytes = stock({" oak     12", " ash    3.5"});
        EXPECT_THAT(records_of(bytes.substr(0, bytes.size() - 2)), ElementsAre("1:oak     12"));
        EXPECT_THAT(records_of(std::string(bytes).replace(4, 1, "\x0A")),
                    ElementsAre("1:oak     12", "2:ash    3.5"));
        EXPECT_THAT(records_of(stock({" oak     12"}) + "uncounted leftovers"),
                    ElementsAre("1:oak     12"));
        EXPECT_THAT(records_of(stock({}).substr(0, 97)), IsEmpty());
    }
}

TEST_F(Dbslot, RefusesAHeaderThatCannotDescribeItsFile) {
    for (const bool piped : on_disk_and_through_a_pipe) {
        SCOPED_TRACE(piped ? "through a pipe" : "on a disk");
        through_pipe = piped;
        const std::string bytes = stock(std::vector<std::string>(10, " oak     12"));
        // Numbers in the header have their low byte first: the count of records is at offset 4,
        // the start of the records at 8 and the length of a record at 10.
        const auto changed = [&](std::size_t offset, const std::string& replacement) {
            return std::string(bytes).replace(offset, replacement.size(), replacement);
        };
        // Four descriptors end at 32 + 4 * 32 = 160, where the end byte stands. A records start of
        // 0x64 = 100 falls 4 bytes into the third descriptor. With the end byte erased, the
        // record's leading blank at 160 looks like the start of a fifth.
        const std::string tools =
            dbf_file({{"NAME", 'C', 6}, {"SHOP", 'C', 4}, {"SIZE", 'N', 3}, {"KIND", 'C', 1}},
                     {" hammerleft  3t"});
        // A header that counts records needs room for at least one whole record, so 97 + 10 bytes
        // are refused, although a later record that is cut short is merely not read.
        const struct {
            std::string bytes;
            const char* reason;
        } cases[] = {
            {bytes.substr(0, 50), "is damaged: its field descriptors are cut short"},
            {std::string(tools).replace(8, 1, "\x64"),  // inside the third descriptor
             "is damaged: its header ends inside a field descriptor"},
            {std::string(tools).erase(160, 1), "its header ends inside a field descriptor"},
            {changed(96, "\n"), "its header ends inside a field descriptor"},
            {bytes.substr(0, 96), "descriptors are cut short"},
            {stock({}, 2).substr(0, 520), "its records start at byte 521, past its end"},
            {changed(8, "\xFF\xFF"), "its records start at byte 65535"},
            {changed(10, "\xFF\xFF"),
             "is damaged: its header counts records of 65535 bytes, and the file has room for "
             "none"},
            {bytes.substr(0, 97 + 10), "records of 11 bytes"},  // the first lacks a byte
        };
        for (const auto& damaged : cases) {
            EXPECT_THAT([&] { open(damaged.bytes); }, is_refused(damaged.reason)) << damaged.reason;
        }
    }
}

TEST_F(Dbslot, DescriptorsEndAtTheirEndByteOrWithTheHeader) {
    for (const bool piped : on_disk_and_through_a_pipe) {
        SCOPED_TRACE(piped ? "through a pipe" : "on a disk");
        through_pipe = piped;
        const std::vector<std::string> records{" oak     12", " ash      1", " elm      2",
                                               " yew      3"};
        const std::string bytes = stock(records);
        // The end byte may be 0 instead of a carriage return; bytes between it and the records are
        // skipped, here 4 of them with the start moved to 0x65 = 101; and it may be absent if the
        // header stops at 0x60 = 96. The s suffix matters, since a plain "\0" would be taken as an
        // empty string and delete the byte.
        const std::string cases[] = {
            bytes,
            std::string(bytes).replace(96, 1, "\0"s),
            std::string(bytes).insert(97, "junk").replace(8, 1, "\x65"),
            std::string(bytes).erase(96, 1).replace(8, 1, "\x60"),
        };
        for (const std::string& sound : cases) {
            EXPECT_EQ(open(sound).fields().size(), 2U);
            EXPECT_THAT(records_of(sound), ElementsAre("1:oak     12", "2:ash      1",
                                                       "3:elm      2", "4:yew      3"));
        }
        // In version 2 the descriptors take 16 bytes each after the first 8, so 32 of them reach
        // to 8 + 32 * 16 = 520 and leave just the end byte before the records at 521.
        const std::string widest = dbf_file(std::vector<test::dbf_field>(32, {"F", 'C', 1}),
                                            {' ' + std::string(32, 'x')}, 2);
        EXPECT_EQ(widest[520], '\r');
        EXPECT_EQ(open(widest).fields().size(), 32U);
    }
}

TEST_F(Dbslot, TakesManyFieldsAndRecordsLongerThanItsBuffer) {
    // With its mark a record is 1 + 300 * 250 = 75001 bytes, more than the two bytes for the
    // length in the header can state. The y at the end shows that the last byte is read from the
    // right place.
    const std::vector<test::dbf_field> fields(300, {"WIDE", 'C', 250});
    const std::string record = std::string(300 * 250 - 1, 'x') + 'y';
    EXPECT_THAT(records_of(dbf_file(fields, {' ' + record, "*", ' ' + record})),
                ElementsAre("1:" + record, "3:" + record));
}

TEST_F(Dbslot, ReadsAndRewritesRecordsPaddedBeyondTheirFields) {
    const auto padded = [](const std::vector<std::string>& records) {
        return dbf_file(stock_fields, records, 3, 2);
    };
    // Each record is 13 bytes where the fields account for 11. The two extra bytes belong to what
    // is read, and a rewrite has to leave them alone; an append is refused because no field
    // supplies them.
    const std::string bytes = padded({" oak     12#1", "*elm      7#2", " ash    3.5#3"});
    EXPECT_THAT(records_of(bytes), ElementsAre("1:oak     12#1", "3:ash    3.5#3"));

    open(bytes).rewrite(opener, 3, {"yew", std::nullopt});
    EXPECT_EQ(stored(), padded({" oak     12#1", "*elm      7#2", " yew    3.5#3"}));
    EXPECT_THAT([&] { open(bytes).append({"yew", "1"}); }, is_refused("longer than its fields"));
    EXPECT_EQ(stored(), bytes);
}

TEST_F(Dbslot, RefusesWhatIsNoDbaseFile) {
    for (const bool piped : on_disk_and_through_a_pipe) {
        SCOPED_TRACE(piped ? "through a pipe" : "on a disk");
        through_pipe = piped;
        EXPECT_THAT([&] { open(stock({}).replace(0, 1, "\x83")); },
                    is_refused("a dBASE III file with memo fields, which are not read"));
        EXPECT_THAT([&] { open("name,price\n"); }, is_refused("not a dBASE"));
        EXPECT_THAT([&] { open(""); }, is_refused("not a dBASE"));
        // The version byte alone is valid, so this gets past the first check and fails for want of
        // a header. A records start of 4 would lie inside the header's own first 32 bytes.
        EXPECT_THAT([&] { open("\3"); }, is_refused("header"));
        EXPECT_THAT([&] { open(stock({}).replace(8, 1, "\4")); }, is_refused("header"));
    }
}

TEST_F(Dbslot, ReadsAPipeNoFurtherThanItsHeaderAndTheRecordsAsked) {
    through_pipe = true;
    const std::string bytes = stock(std::vector<std::string>(100000, " oak     12"));
    // Opening takes the header and the first record, since it has to know that one whole record is
    // there. What files.get returns for a pipe is the part not yet read.
    constexpr std::size_t first_record_end = 97 + 11;
    dbslot file = open(bytes);
    EXPECT_EQ(files.get("stock.dbf")->size(), bytes.size() - first_record_end);
    EXPECT_EQ(file.dbnextrec(), "oak     12");
    EXPECT_GT(files.get("stock.dbf")->size(), bytes.size() - 64 * 1024);

    // Refused at a byte of the header, whatever would have followed it.
    const std::string endless(1 << 20, 'y');
    EXPECT_THAT([&] { open(endless); }, is_refused("its version byte is 121"));
    EXPECT_EQ(files.get("stock.dbf")->size(), endless.size() - 32);
    EXPECT_THAT([&] { open(stock({}).replace(8, 2, "\xFF\xFF").substr(0, 96) + endless); },
                is_refused("its header ends inside a field descriptor"));
    EXPECT_EQ(files.get("stock.dbf")->size(), endless.size() - (65535 - 96));
}

TEST_F(Dbslot, CountsPastSixteenBitsOnlyWhereTheHeaderCan) {
    // This is the most that the two-byte count of version 2 can hold. Version 3 has four bytes, so
    // one more record gives 65536.
    std::vector<std::string> records(65535, " oak");
    const std::string full = stock(records, 2);
    EXPECT_THAT([&] { open(full).append({"yew", "1"}); }, is_refused("full"));
    // EXPECT_TRUE keeps a failure from printing two strings of some 720000 bytes each.
    EXPECT_TRUE(stored() == full);

    open(stock(records)).append({"yew", "1"});
    EXPECT_EQ(base::load_le<std::uint32_t>(stored(), 4), 65536U);
    EXPECT_EQ(records_of(stored()).back(), "65536:yew      1");
}

TEST_F(Dbslot, FitsTextsToTheirFields) {
    // Names are cut at the right. Numbers lose decimals without rounding until they fit in 5
    // places: 3.141593 becomes 3.141, and 12345.67 becomes 12345 with no point left over. Blanks
    // ahead of a number are dropped, but those ahead of a name stay.
    const struct {
        const char* name;
        const char* price;
        const char* record;
    } cases[] = {
        {"ABCDEFG", "3.5", " ABCDE  3.5"},
        {"", "12345", "      12345"},
        {" a", "3.141593", "  a   3.141"},
        {"a", "12345.67", " a    12345"},
        {"a", "-1234.500000", " a    -1234"},
        {"a", "    3.14", " a     3.14"},
        {"a", "+3", " a       +3"},
        {"a", "-.5", " a      -.5"},
        {"a", " ", " a         "},
    };
    for (const auto& [name, price, record] : cases) {
        open(stock({" oak     12"})).rewrite(opener, 1, {name, price});
        EXPECT_EQ(stored(), stock({record})) << price;
    }
}

TEST_F(Dbslot, RefusesForANumberFieldWhatIsNoNumberOrWouldLoseMoreThanDecimals) {
    const std::string bytes = stock({" oak     12"});
    // A sign takes a place as a digit does, so -12345 needs six. Only decimals may be dropped to
    // make a number fit.
    const struct {
        const char* price;
        const char* reason;
    } cases[] = {
        {"123456", "does not fit the 5 places of field PRICE"},
        {"-12345", "does not fit"},
        {"123456.7", "does not fit"},
        {"12abc", "12abc is not a number for field PRICE"},
        {"9x6z63", "not a number"},
        {"1.5e10", "not a number"},
        {"1.2.3", "not a number"},
        {"- 5", "not a number"},
        {"5-", "not a number"},
        {".", "not a number"},
        {"unknown", "not a number"},
    };
    for (const auto& refused : cases) {
        const std::string price = refused.price;
        // The name elm would fit, so the unchanged bytes show that no field is written before all
        // of them are accepted.
        const auto rewrite = [&] { open(bytes).rewrite(opener, 1, {"elm", price}); };
        const auto append = [&] { open(bytes).append({"elm", price}); };
        EXPECT_THAT(rewrite, is_refused(refused.reason)) << price;
        EXPECT_EQ(stored(), bytes);
        EXPECT_THAT(append, is_refused(refused.reason)) << price;
        EXPECT_EQ(stored(), bytes);
    }
}

TEST_F(Dbslot, DoesNotWriteWhereItWouldMakeUpOrOverwriteRecords) {
    const std::string bytes = stock({" oak     12", " ash    3.5"});
    // The header still counts two records but only the first is whole. An append would leave the
    // broken one among the counted records.
    const std::string cut_short = bytes.substr(0, bytes.size() - 5);
    EXPECT_THAT([&] { open(cut_short).append({"elm", "1"}); }, is_refused("fewer records"));
    EXPECT_THAT(
        [&] {
            open(cut_short).rewrite(opener, 2, {"elm", "1"});
        },
        is_refused("no longer there"));
    EXPECT_EQ(stored(), cut_short);

    const std::string longer_records = std::string(bytes).replace(10, 1, "\x0C");
    EXPECT_THAT([&] { open(longer_records).append({"elm", "1"}); }, is_refused("longer"));
    EXPECT_EQ(stored(), longer_records);

    // The slot stays open while another file takes its name. Record 1 of that file is a different
    // record, which the rewrite must not replace.
    dbslot replaced = open(bytes);
    files.put("packed.dbf", stock({" ash    3.5"}));
    files.rename("packed.dbf", "stock.dbf");
    EXPECT_THAT([&] { replaced.rewrite(opener, 1, {"elm", "1"}); }, is_refused("another file"));
}

TEST_F(Dbslot, AFailedWriteLeavesTheFileAsItWas) {
    const std::string bytes = stock({" oak     12"});
    const struct {
        // The number is how many writes succeed before one fails. An append that fails on its
        // second write has already changed the file, so it has to take the first one back.
        bool append;
        int good_writes;
    } cases[] = {{false, 0}, {true, 0}, {true, 1}};
    for (const auto& next : cases) {
        files.fault = nullptr;
        dbslot file = open(bytes);
        files.fault = [writes = 0, next](operation what, const std::string&) mutable {
            // The counter goes on after the failure, so exactly one write fails and those that
            // restore the file get through. Other operations are not counted.
            const bool fails = what == operation::write && writes++ == next.good_writes;
            return fails ? std::optional(platform::dos_error::disk_full) : std::nullopt;
        };
        const field_texts texts{"elm", "7"};
        EXPECT_THAT([&] { next.append ? file.append(texts) : file.rewrite(opener, 1, texts); },
                    is_refused("full"));
        EXPECT_EQ(stored(), bytes);
    }
}

TEST_F(Dbslot, ReadsInLargePieces) {
    int reads = 0;
    // The hook serves only to count reads and lets each go ahead. The records take 50000 * 11 =
    // 550000 bytes, so fewer than 20 reads means over 28000 bytes for each on average.
    files.fault = [&](operation what, const std::string&) {
        reads += what == operation::read ? 1 : 0;
        return std::nullopt;
    };
    EXPECT_EQ(records_of(stock(std::vector<std::string>(50000, " oak"))).size(), 50000U);
    EXPECT_LT(reads, 20);
}

// A field of nothing but blanks comes back as one blank, which keeps it distinct from an empty
// text. Zero bytes at the end are removed like blanks, and blanks between words stay.
TEST(Trimfield, LeavesTheTextOrOneBlank) {
    EXPECT_EQ(trimfield("  red oak "), "red oak");
    EXPECT_EQ(trimfield("oak\0\0"s), "oak");
    EXPECT_EQ(trimfield("    "), " ");
    EXPECT_EQ(trimfield(""), "");
}

}  // namespace
}  // namespace kelvora::dbase
