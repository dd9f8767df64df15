#include "dbase/file_opener.h"

#include <gtest/gtest.h>

#include "platform/memory/memory_file_system.h"

namespace kelvora::dbase {
namespace {

TEST(FileOpener, TriesTheNameAndThenTheDataDirectory) {
    struct search {
        std::string datadir;
        std::string name;
        file_kind kind;
        std::string found;
    };
    const search searches[] = {
        {"data", "both", file_kind::lines, "both"},
        {"data", "only", file_kind::database, "data/only"},
        {"data\\", "only", file_kind::hypertext, "data/only"},
        {"A:", "only", file_kind::index, "/drives/A/only"},
        {"", "only", file_kind::read_facts, "nothing"},
        {"data", "both", file_kind::appended_text, "data/both"},
        {"data", "both", file_kind::written_facts, "data/both"},
        {"", "both", file_kind::written_facts, "both"},
        {"missing", "both", file_kind::appended_text, "nothing"},
        {"./data", "book.wks", file_kind::worksheet, "data/book.wrk"},
        {"./data", "book", file_kind::worksheet, "data/book.wrk"},
        {"./data", "book.wks", file_kind::database, "nothing"},
    };
    platform::memory_file_system files;
    for (const char* name :
         {"both", "data/both", "data/only", "/drives/A/only", "data/book.wrk", "data/book.wr2"}) {
        files.put(name, name);
    }
    for (const search& each : searches) {
        const auto opened = file_opener(files, each.datadir).openkind(each.name, each.kind);
        EXPECT_EQ(opened ? read_all(*opened) : "nothing", each.found) << each.name;
    }
}

TEST(FileOpener, ReadsAProtectedFileButNeverWritesAnotherInItsPlace) {
    platform::memory_file_system files;
    files.put("stock.dbf", "protected");
    files.make_read_only("stock.dbf");
    files.put("data/stock.dbf", "writable");
    const file_opener opener(files, "data");

    const auto found = opener.openkind("stock.dbf", file_kind::database);
    ASSERT_TRUE(found);
    EXPECT_EQ(read_all(*found), "protected");
    EXPECT_THROW(opener.reopen_for_update(*found), platform::file_error);
    EXPECT_FALSE(opener.openkind("stock.dbf", file_kind::appended_database));
}

}  // namespace
}  // namespace kelvora::dbase
