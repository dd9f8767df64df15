/*
 * Opens names through a file_opener set over an in-memory file system and checks what comes back:
 * a file, nothing, or an exception. The file_kind passed to openkind decides where a name is
 * looked for, whether a missing file may be created, and whether a device or a pipe is accepted.
 * The data directory is the second place to look when reading, but the place to write for appended
 * text and written facts. Reopening for update starts from a file that openkind returned earlier.
 */
#include "dbase/file_opener.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "platform/memory/memory_file_system.h"

namespace kelvora::dbase {
namespace {

using operation = platform::memory_file_system::operation;
using platform::dos_error;
using testing::ThrowsMessage;

TEST(FileOpener, TriesTheNameAndThenTheDataDirectory) {
    struct search {
        std::string datadir;
        std::string name;
        file_kind kind;
        std::string found;
    };
    // A reading kind prefers the name as given and falls back to the data directory, so lines
    // finds "both" and database finds "data/only". Appended text and written facts go straight to
    // the data directory if there is one, and a missing directory gives nothing. For a worksheet
    // the extension is replaced or added: "book.wks" and "book" both end at "data/book.wrk", ahead
    // of "data/book.wr2".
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
        // The content is the file's own name, so reading a result tells which path was opened.
        files.put(name, name);
    }
    for (const search& each : searches) {
        const auto opened = file_opener(files, each.datadir).openkind(each.name, each.kind);
        EXPECT_EQ(opened ? read_all(*opened) : "nothing", each.found) << each.name;
    }
}

TEST(FileOpener, KeepsANameWithADriveOnItsDriveWhenThereIsADataDirectory) {
    platform::memory_file_system files;
    // Drive A exists as a directory and drive B does not, so writing to a: can create a file while
    // b: gives nothing.
    files.make_directory("/drives/A");
    // What a drive joined to the data directory would have found.
    for (const char* decoy : {"data/a:only", "data/b:only", "data/A:up"}) files.put(decoy, "");
    files.put("/drives/A/only", "on A");
    const struct {
        std::string name;
        file_kind kind;
        std::string found;
    } searches[] = {
        {"a:only", file_kind::lines, "/drives/A/only"},
        {"b:only", file_kind::lines, "nothing"},
        {"A:up", file_kind::read_facts, "nothing"},
        {"b:only", file_kind::database, "nothing"},
        {"b:stock", file_kind::appended_text, "nothing"},
        {"a:saved", file_kind::appended_text, "/drives/A/saved"},
        {"a:facts", file_kind::written_facts, "/drives/A/facts"},
    };
    for (const auto& [name, kind, found] : searches) {
        for (const char* datadir : {"", "data"}) {
            const auto opened = file_opener(files, datadir).openkind(name, kind);
            EXPECT_EQ(opened ? files.status(opened->name())->real_name : "nothing", found)
                << name << " with " << datadir;
        }
    }
    // Three is the number of decoys: the writing kinds must not have left something like
    // "data/a:saved" beside them.
    EXPECT_EQ(files.list("data/*.*").size(), 3);
}

TEST(FileOpener, RefusesADeviceToReadThroughButReadsLinesFromOneAndWritesToOne) {
    platform::memory_file_system files;
    files.put_device("data/zero", "endless");
    files.put_device("data/book.wr1", "endless");
    const file_opener opener(files, "data");
    const std::pair<std::string, file_kind> refused[] = {
        {"zero", file_kind::help_topics},       {"zero", file_kind::read_facts},
        {"book.wks", file_kind::worksheet},     {"zero", file_kind::database},
        {"zero", file_kind::appended_database}, {"zero", file_kind::index},
        {"zero", file_kind::hypertext},
    };
    for (const auto& [name, kind] : refused) {
        try {
            opener.openkind(name, kind);
            ADD_FAILURE() << static_cast<int>(kind);
        } catch (const platform::device_error& error) {
            // The message names the path that was found, so the request for book.wks reports
            // data/book.wr1.
            const std::string found = name == "zero" ? "data/zero" : "data/book.wr1";
            EXPECT_EQ(error.what(), found + ": this is a device, not a file");
        }
    }

    const auto lines = opener.openkind("zero", file_kind::lines);
    EXPECT_EQ(lines ? read_all(*lines) : "nothing", "endless");
    for (const file_kind written : {file_kind::appended_text, file_kind::written_facts}) {
        EXPECT_TRUE(opener.openkind("zero", written)) << static_cast<int>(written);
    }
}

TEST(FileOpener, LooksForADeviceInWhatItOpenedNotInTheName) {
    platform::memory_file_system files;
    files.put("facts", "a file");
    // Another program puts a device in the file's place just as it is opened.
    files.fault = [&](operation what, const std::string& path) -> std::optional<dos_error> {
        // In the first round the name leads to a plain file until the open itself, so a check made
        // on the name beforehand would pass. The nullopt injects no error and lets the open go on.
        if (what == operation::open) files.put_device(path, "endless");
        return std::nullopt;
    };
    const file_opener opener(files);
    for (const file_kind kind :
         {file_kind::read_facts, file_kind::database, file_kind::worksheet}) {
        EXPECT_THROW(opener.openkind("facts", kind), platform::device_error)
            << static_cast<int>(kind);
    }
}

TEST(FileOpener, ReadsAPipeWholeAsAFileButNeverWritesIt) {
    const file_kind read_through[] = {file_kind::help_topics, file_kind::read_facts,
                                      file_kind::worksheet,   file_kind::database,
                                      file_kind::index,       file_kind::hypertext};
    for (const file_kind kind : read_through) {
        // The file system is built anew for each kind, because a pipe gives up its text just once.
        platform::memory_file_system files;
        files.put_pipe("data/pipe", "brought once");
        const file_opener opener(files, "data");
        const auto opened = opener.openkind("pipe", kind);
        ASSERT_TRUE(opened) << static_cast<int>(kind);
        EXPECT_EQ(opened->size(), 12);
        // Reading from offset 8 and then from the start again works because the pipe's 12 bytes
        // were taken in when it was opened.
        EXPECT_EQ(read_bytes(*opened, 8, 4), "once");
        EXPECT_EQ(read_all(*opened), "brought once");
        EXPECT_THAT([&] { opener.reopen_for_update(*opened); },
                    ThrowsMessage<base::fatal_error>(
                        "data/pipe: this is a pipe, which cannot be written in place"));
        EXPECT_THROW(opened->write_at(0, "x"), platform::file_error);
    }
    // What a line at a time is read from is not read ahead.
    platform::memory_file_system files;
    files.put_pipe("pipe", "line\nmore\n");
    const auto lines = file_opener(files).openkind("pipe", file_kind::lines);
    // Nothing was taken from the pipe at opening: the size is 0 and both lines are still waiting
    // in it.
    EXPECT_EQ(lines->size(), 0);
    EXPECT_EQ(files.get("pipe"), "line\nmore\n");

    files.put_pipe("pipe", "brought once");
    // Appending to a database means writing in place, so the refusal comes from openkind itself
    // and not from a later reopen_for_update.
    EXPECT_THAT(
        [&] { file_opener(files).openkind("pipe", file_kind::appended_database); },
        ThrowsMessage<base::fatal_error>("pipe: this is a pipe, which cannot be written in place"));
}

TEST(FileOpener, ReadsAProtectedFileButNeverWritesAnotherInItsPlace) {
    platform::memory_file_system files;
    files.put("stock.dbf", "protected");
    // The protected file comes first in the search, and a writable one of the same name waits in
    // the data directory. Falling back to it for writing would change a different file from the
    // one that was read.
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
