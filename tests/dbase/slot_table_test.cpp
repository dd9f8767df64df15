/*
 * Opens small databases by name through a slot_table and checks what it remembers between calls.
 * The table keeps an open file, with its reading place, until dbclose or dbreset, and it matches
 * names without regard to case.
 */
#include "dbase/slot_table.h"

#include <gmock/gmock.h>

#include "platform/memory/memory_file_system.h"
#include "support/data_fixtures.h"

namespace kelvora::dbase {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class SlotTable : public testing::Test {
protected:
    void put(const std::string& name) {
        // The leading space of a record is its deletion flag and means not deleted, so KEY reads
        // as "a" and then "b".
        files.put(name, test::dbf_file({{"KEY", 'C', 1}}, {" a", " b"}));
    }

    platform::memory_file_system files;
    file_opener opener{files};
    slot_table slots{opener};
};

TEST_F(SlotTable, AnOpenFileKeepsItsPlaceUntilItIsClosed) {
    put("keys.dbf");
    EXPECT_EQ(slots.dbopen("keys.dbf").dbnextrec(), "a");
    EXPECT_EQ(slots.dbopen("KEYS.DBF").dbnextrec(), "b");

    EXPECT_FALSE(slots.dbclose("other.dbf"));
    EXPECT_TRUE(slots.dbclose("Keys.dbf"));
    EXPECT_EQ(slots.dbopen("keys.dbf").dbnextrec(), "a");

    slots.dbreset();
    EXPECT_EQ(slots.dbfindslot("keys.dbf"), nullptr);
}

TEST_F(SlotTable, HoldsFiveFiles) {
    for (const char* name : {"1", "2", "3", "4", "5"}) {
        put(name);
        slots.dbopen(name);
    }
    put("6");
    EXPECT_THAT([&] { slots.dbopen("6"); },
                ThrowsMessage<base::fatal_error>(StrEq("Too many files opened")));
    // Closing one file frees a slot, so the sixth name, refused a moment before, now opens.
    slots.dbclose("3");
    EXPECT_EQ(slots.dbopen("6").name(), "6");
}

TEST_F(SlotTable, SeeksOnlyTheHelpDatabaseOnDriveA) {
    put("/drives/A/klvhelp.dbf");
    put("/drives/A/keys.dbf");
    EXPECT_EQ(slots.dbopen("KlvHelp.dbf").dbnextrec(), "a");
    EXPECT_THAT([&] { slots.dbopen("keys.dbf"); },
                ThrowsMessage<base::fatal_error>(StrEq("Can't open database file keys.dbf")));
}

}  // namespace
}  // namespace kelvora::dbase
