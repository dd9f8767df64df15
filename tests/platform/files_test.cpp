/*
 * Tests file access by DOS names over a real temporary directory and over files in memory, and
 * what is built on it: replacing files, reading through pipes, text files and the printer. Some
 * tests run the same names through both systems, so a rule changed in one must be changed in the
 * other. Names go to the system as a user gives them, or first through kept_on_drive, which holds
 * a rule base's name to its drive. The host tests work on the process's own current directory,
 * environment and signal mask, and undo their changes at the end.
 */
#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <limits>
#include <thread>

#include "base/errors.h"
#include "platform/host/host_file_system.h"
#include "platform/host/signals.h"
#include "platform/memory/memory_file_system.h"
#include "platform/printer.h"
#include "platform/text_stream.h"
#include "support/host_files.h"

namespace kelvora::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using operation = memory_file_system::operation;

// No value means that the action went through. An exception of another type passes on and fails
// the test.
std::optional<dos_error> error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const file_error& error) {
        return error.code();
    }
    return std::nullopt;
}

class HostFiles : public testing::Test {
protected:
    HostFiles() { files.change_directory(directory.path().string()); }
    // Leaves the temporary directory before its object is destroyed, as the members go only after
    // this body. The path to return to was read before the constructor's body moved away.
    ~HostFiles() override { fs::current_path(before_); }

    std::string contents(std::string_view name) {
        return read_all(*files.open(name, open_mode::read));
    }

    const fs::path before_ = fs::current_path();
    test::temp_directory directory;
    host_file_system files;
};

TEST_F(HostFiles, NamesMatchWithoutCaseUnlessTheyExistAsWritten) {
    // These two names differ in case only, so the host's file system must tell case apart. Their
    // different texts show which of the files a name has found.
    directory.write("Data/Parts.DBF", "mixed");
    directory.write("Data/parts.dbf", "lower");
    directory.write("a:b\\c", "odd");
    EXPECT_EQ(contents("DATA\\Parts.DBF"), "mixed");
    EXPECT_EQ(contents("data/parts.dbf"), "lower");
    // A file that exists under this very name wins over reading a: as a drive.
    EXPECT_EQ(contents("a:b\\c"), "odd");
    EXPECT_EQ(contents("c:" + (directory / "DATA/parts.dbf").string()), "lower");
    EXPECT_THAT(files.list("DATA\\*.dbf"), ElementsAre("Parts.DBF", "parts.dbf"));

    ::setenv("KLV_DRIVE_Q", (directory / "Data").c_str(), 1);
    EXPECT_EQ(contents("q:\\parts.dbf"), "lower");
    EXPECT_THAT(files.list("q:*.*"), ElementsAre("Parts.DBF", "parts.dbf"));
    ::unsetenv("KLV_DRIVE_Q");
}

/// Sets an environment variable for the life of the object.
class setting {
public:
    setting(const char* name, const std::string& value) : name_(name) {
        ::setenv(name, value.c_str(), 1);
    }
    setting(const setting&) = delete;
    setting& operator=(const setting&) = delete;
    // Unsets the variable and brings no earlier value back, so two settings of one name must not
    // be nested.
    ~setting() { ::unsetenv(name_); }

private:
    // The pointer is kept, not the characters, so the name must outlive the object; the tests pass
    // literals.
    const char* name_;
};

/// Where a name leads, from `root`.
std::string landing(file_system& files, std::string_view name, const std::string& root) {
    // With the root /drives/Q, the real name /drives/Q/sub/y gives /sub/y, and the root itself
    // gives an empty string. A root that ends in a slash gives names without one in front.
    const auto found = files.status(name);
    if (!found) return "nowhere";
    const std::string& real = found->real_name;
    return real.starts_with(root) ? real.substr(root.size()) : "outside, at " + real;
}

TEST_F(HostFiles, DotDotStaysAtADrivesRootAsInTheMemoryFiles) {
    // Each "x" above the drive's folder is where a ".." that climbed out would lead.
    for (const char* name : {"x", "up/x", "up/drive/x", "up/drive/sub/y"}) {
        directory.write(name, "");
    }
    const setting drive_q("KLV_DRIVE_Q", (directory / "up/drive").string());
    memory_file_system memory;
    for (const char* name : {"/x", "/drives/x", "/drives/Q/x", "/drives/Q/sub/y"}) {
        memory.put(name, "");
    }
    const std::pair<file_system*, std::string> systems[] = {
        {&files, fs::canonical(directory / "up/drive").string()}, {&memory, "/drives/Q"}};
    for (const auto& [system, root] : systems) {
        system->change_directory("q:\\sub");
        // The current directory is sub on drive Q, yet a name with the drive letter starts at the
        // drive's folder: q: alone gives that folder. In q:..\..\x both steps up therefore stay
        // there. A leading backslash means the root of the current drive, and a plain y is looked
        // up in sub.
        for (const auto& [name, expected] : {std::pair{"q:..\\..\\x", "/x"},
                                             {"q:\\sub\\..\\..\\SUB\\Y", "/sub/y"},
                                             {"q:sub\\.\\..\\..\\x", "/x"},
                                             {"q:", ""},
                                             {"\\..\\x", "/x"},
                                             {"y", "/sub/y"}}) {
            EXPECT_EQ(landing(*system, name, root), expected) << name << " from " << root;
            EXPECT_EQ(landing(*system, system->kept_on_drive({}, name), root), expected) << name;
        }
        // From the current directory a user's name climbs as far as it says, a rule base's no
        // further than the drive's folder.
        for (const char* name : {"..\\..\\x", "../../../x"}) {
            // From sub the first .. reaches the drive's folder and the second leaves it: in memory
            // ..\..\x is /drives/x. Kept on the drive, the same name ends at /drives/Q/x.
            EXPECT_THAT(landing(*system, name, root), testing::StartsWith("outside")) << name;
            EXPECT_EQ(landing(*system, system->kept_on_drive({}, name), root), "/x") << name;
        }
        EXPECT_EQ(landing(*system, "..\\x", root), "/x");
        EXPECT_EQ(landing(*system, system->kept_on_drive({}, "..\\SUB\\Y"), root), "/sub/y");
        // A directory that the user gave goes where it says, and a rule base's name from there
        // stays on the drive that it reaches.
        EXPECT_THAT(landing(*system, system->kept_on_drive("../..", "x"), root),
                    testing::StartsWith("outside"));
        EXPECT_EQ(landing(*system, system->kept_on_drive("..", "..\\..\\x"), root), "/x");
    }
}

TEST_F(HostFiles, CIsTheHostsTreeUntilItIsSet) {
    for (const char* name : {"x", "c/x", "c/tmp/y"}) directory.write(name, "");
    fs::create_directory(directory / "work");
    files.change_directory("work");
    const std::string top = fs::canonical(directory.path()).string() + '/';
    std::string dos_top = top;
    std::ranges::replace(dos_top, '/', '\\');
    EXPECT_EQ(landing(files, dos_top + "X", top), "x");
    EXPECT_EQ(landing(files, "c:" + dos_top + "x", top), "x");

    const setting drive_c("KLV_DRIVE_C", top + "c");
    // Both x and c/x exist, so a name taken from the wrong root shows as the wrong path and not
    // just as nowhere. Names that begin with a backslash start in the folder set for C, ..\x
    // starts from work, which lies outside that folder, and a path with slashes stays the host's.
    for (const auto& [name, expected] : {std::pair<std::string, std::string>{"\\..\\x", "c/x"},
                                         {"\\tmp\\y", "c/tmp/y"},
                                         {"c:..\\X", "c/x"},
                                         {"..\\x", "x"},
                                         {top + "x", "x"}}) {
        EXPECT_EQ(landing(files, name, top), expected) << name;
    }
    // The names that the command line and the programs themselves give stay the host's.
    files.open(top + "work/new", open_mode::create);
    EXPECT_TRUE(fs::exists(directory / "work/new"));
}

TEST_F(HostFiles, ADriveAtTheRootKeepsARuleBasesNamesAsAnyOtherDrive) {
    directory.write("one/up", "");
    fs::create_directories(directory / "one/two");
    files.change_directory("one/two");
    const std::string top = fs::canonical(directory.path()).string();
    for (const char* variable : {"KLV_DRIVE_C", "KLV_DRIVE_Q"}) {
        for (const char* root : {"/", "///", "/tmp/.."}) {
            const setting drive(variable, root);
            EXPECT_EQ(landing(files, files.kept_on_drive({}, "..\\up"), top), "/one/up") << root;
            EXPECT_EQ(landing(files, files.kept_on_drive("..", "..\\one\\.\\UP"), top), "/one/up")
                << variable << '=' << root;
            EXPECT_EQ(landing(files, files.kept_on_drive("/", "..\\..\\" + top + "/one/up"), top),
                      "/one/up")
                << variable << '=' << root;
        }
    }
}

TEST_F(HostFiles, WaitForALockThatAnotherHoldsUntilASignalEndsTheProgram) {
    directory.write("shared", "");
    const auto holder = files.open("shared", open_mode::update);
    // Both files are open in one process, so the wait comes about only if a lock belongs to the
    // open file and not to the process.
    const auto waiter = files.open("shared", open_mode::update);
    holder->lock();
    // Held back, as the terminal's signal queue holds it, the signal waits to be taken.
    const sigset_t terminate = signal_set({SIGTERM});
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &terminate, &before);
    std::promise<void> waited;
    // The call of pthread_self() runs here, in the test's thread, so the signal goes to the waiter
    // and not to the new thread. If it is sent before the wait has begun, it stays pending and
    // still ends the wait.
    std::jthread other_program([&, done = waited.get_future(), waiting = ::pthread_self()] {
        ::pthread_kill(waiting, SIGTERM);
        // A waiter that no signal reaches would otherwise wait for ever.
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) holder->unlock();
    });
    try {
        waiter->lock();
        ADD_FAILURE() << "the lock was taken, not the signal";
    } catch (const base::program_exit& ended) {
        EXPECT_EQ(ended.exit_code, 128 + SIGTERM);
    }
    // Set before the join, or the other thread would sit out its five seconds first. The mask goes
    // back last, as unblocking a signal that is still pending would deliver it.
    waited.set_value();
    other_program.join();
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TEST_F(HostFiles, FailAsTheMemoryFilesDo) {
    directory.write("folder/file", "");
    memory_file_system memory;
    memory.put("folder/file", "");
    for (file_system* system : std::initializer_list<file_system*>{&files, &memory}) {
        const auto opening = [&](std::string_view name, open_mode mode) {
            return error_of([&] { system->open(name, mode); });
        };
        EXPECT_EQ(opening("missing", open_mode::update), dos_error::file_not_found);
        // Only the last part may be missing for a file not found; a missing folder in front of it
        // is a path not found.
        EXPECT_EQ(opening("missing/file", open_mode::create), dos_error::path_not_found);
        EXPECT_EQ(opening("folder", open_mode::read), dos_error::access_denied);
        EXPECT_EQ(opening("FOLDER/FILE", open_mode::create_new), dos_error::file_exists);
        EXPECT_EQ(opening("q:file", open_mode::read), dos_error::not_ready);
        // The length of 13 keeps the zero byte and the x behind it. Cut at the zero, the name
        // would be folder/file, which exists.
        EXPECT_EQ(opening({"folder/file\0x", 13}, open_mode::read), dos_error::file_not_found);
        EXPECT_EQ(error_of([&] { system->list("missing/*.*"); }), dos_error::path_not_found);

        // The scratch file must still be open when the folder is listed, to show that it does not
        // appear there. The pattern *.* also matches a name without a dot.
        const auto scratch = system->open("pages", open_mode::scratch);
        EXPECT_THAT(system->list("*.*"), ElementsAre("folder"));
    }
}

TEST_F(HostFiles, ReplacingKeepsPermissionsAndLinks) {
    directory.write("real", "old");
    fs::permissions(directory / "real", fs::perms(0640));
    fs::create_symlink("real", directory / "link");
    // The link stays a link, its target gets the new text and keeps its permissions, and no helper
    // file remains beside them.
    replace_file(files, "link", "new");
    EXPECT_TRUE(fs::is_symlink(directory / "link"));
    EXPECT_EQ(directory.read("real"), "new");
    EXPECT_EQ(fs::status(directory / "real").permissions(), fs::perms(0640));
    EXPECT_THAT(directory.names(), ElementsAre("link", "real"));
    // On Linux a write to /dev/full fails for want of space.
    EXPECT_EQ(error_of([&] { replace_file(files, "/dev/full", "x"); }), dos_error::disk_full);
}

TEST_F(HostFiles, AreReadableAsANamedPipeUnopenedButNotAsASocket) {
    directory.write("plain", "text");
    const test::piped_file pipe(directory / "pipe", "brought");
    const test::bound_socket socket(directory / "socket");
    for (const auto& [name, readable] : {std::pair{"plain", true},
                                         {"pipe", true},
                                         {"/dev/null", true},
                                         {"socket", false},
                                         {"missing", false}}) {
        EXPECT_EQ(is_readable(files, name), readable) << name;
    }
    EXPECT_EQ(find_system_file(files, "socket"), std::nullopt);
    // Had the pipe been opened to find out, its writer would have gone with what it brought.
    EXPECT_EQ(read_all(*open_to_read_through(files, "pipe")), "brought");
}

TEST(ReadThrough, TakesFromAPipeNoMoreThanIsAskedAndReadsAgainWhatItTook) {
    constexpr std::string_view brought = "0123456789";
    // In 64 bits far + 4 wraps round to 2, so an end found by plain addition would lie before the
    // start.
    constexpr auto far = std::numeric_limits<std::uint64_t>::max() - 1;
    // The member taken is how much has left the pipe: 3 bytes at 4 need the 4 in front as well, 7
    // together. Asked for the size up to 6, the file stops after 6 bytes and does not find out
    // whether more follow.
    const struct {
        const char* asked;
        std::function<std::uint64_t(file&)> ask;
        std::uint64_t answer;
        std::size_t taken;
    } cases[] = {
        {"nothing", [](file&) { return 0; }, 0, 0},
        {"3 bytes at 4", [](file& f) { return read_bytes(f, 4, 3).size(); }, 3, 7},
        {"4 bytes at 8", [](file& f) { return read_bytes(f, 8, 4).size(); }, 2, 10},
        {"a byte far past the end", [](file& f) { return read_bytes(f, far, 4).size(); }, 0, 10},
        {"the size up to 6", [](file& f) { return f.size_up_to(6); }, 6, 6},
        {"the size up to 0", [](file& f) { return f.size_up_to(0); }, 0, 0},
        {"the size up to its end", [](file& f) { return f.size_up_to(10); }, 10, 10},
        {"the size up to past its end", [](file& f) { return f.size_up_to(11); }, 10, 10},
        {"the size", [](file& f) { return f.size(); }, 10, 10},
    };
    for (const auto& [asked, ask, answer, taken] : cases) {
        SCOPED_TRACE(asked);
        memory_file_system files;
        files.put_pipe("pipe", brought);
        const auto opened = open_to_read_through(files, "pipe");
        EXPECT_EQ(ask(*opened), answer);
        // Must come before the reads below, which take more from the pipe. They go back to
        // position 2 and to the start, so the bytes taken earlier have to be kept.
        EXPECT_EQ(files.get("pipe"), brought.substr(taken));
        EXPECT_EQ(read_bytes(*opened, 2, 3), "234");
        EXPECT_EQ(read_all(*opened), brought);
        EXPECT_EQ(opened->size_up_to(4), 4);
    }
    memory_file_system files;
    files.put_pipe("empty", "");
    const auto empty = open_to_read_through(files, "empty");
    EXPECT_EQ(empty->size_up_to(5), 0);
    EXPECT_EQ(read_bytes(*empty, 0, 5), "");
    EXPECT_EQ(empty->size(), 0);
}

TEST(ReplaceFile, LeavesTheOldFileWhicheverOperationFails) {
    for (const operation failing : {operation::open, operation::permissions, operation::write,
                                    operation::sync, operation::rename}) {
        memory_file_system files;
        files.put("facts", "old");
        // Fails one kind of operation in each round. The message must name facts, the file asked
        // for, and no second file may be left behind.
        files.fault = [&](operation what, const std::string&) {
            return what == failing ? std::optional(dos_error::disk_full) : std::nullopt;
        };
        EXPECT_THAT([&] { replace_file(files, "facts", "new"); },
                    testing::ThrowsMessage<file_error>("facts: the disk is full"));
        EXPECT_EQ(files.get("facts"), "old");
        EXPECT_THAT(files.list("*"), ElementsAre("facts"));
    }
}

TEST(TextFiles, ReadEitherLineEndAcrossBuffersUpToAFinalEndMark) {
    // With 16383 characters in front, the \r is the last byte of the first 16 KiB and the \n the
    // first of the next, so a reader with such a buffer must join them across a refill. A 0x1A or
    // a lone \r within the text is kept; only the 0x1A at the very end is dropped.
    const std::string long_line(16 * 1024 - 1, 'x');
    memory_file_system files;
    files.put("text", long_line + "\r\nab\x1A\rcd\nlast\x1A");
    EXPECT_EQ(read_text(*files.open("text", open_mode::read)), long_line + "\nab\x1A\rcd\nlast");

    text_reader reader(files.open("text", open_mode::read));
    EXPECT_EQ(reader.read_line(), long_line + '\n');
    // The position counts bytes of the file, 16383 + 2 = 16385, although the line returned is one
    // shorter.
    EXPECT_EQ(reader.tell(), long_line.size() + 2);
    EXPECT_EQ(reader.read_line(4), "ab\x1A\r");
    EXPECT_EQ(reader.read_line(), "cd\n");
    EXPECT_EQ(reader.read_line(), "last");
    EXPECT_EQ(reader.read_line(), std::nullopt);
    reader.seek(0);
    EXPECT_EQ(reader.get(), 'x');
}

TEST(TextFiles, AppendInFrontOfTheEndMarkAndTakeAFailedWriteBack) {
    memory_file_system files;
    files.put("log", "one\r\n\x1A");
    text_writer writer(files.open("log", open_mode::extend));
    writer.write("two\n");
    files.fault = [](operation what, const std::string&) {
        return what == operation::write ? std::optional(dos_error::disk_full) : std::nullopt;
    };
    EXPECT_THROW(writer.write("three\n"), file_error);
    // The new line took the place of the end mark, and its \n became \r\n. Of the failed write
    // nothing is left.
    EXPECT_EQ(files.get("log"), "one\r\ntwo\r\n");
}

TEST(Printer, IsNotReadyUntilItsFileCanBeWritten) {
    memory_file_system files;
    printer lpt1(files, "spool/out");
    EXPECT_FALSE(lpt1.print("lost"));
    files.put("spool/out", "a");
    // The same printer works as soon as the file exists, and the text refused before is not
    // printed later. Here \n is written as it is.
    EXPECT_TRUE(lpt1.print("b\n"));
    EXPECT_EQ(files.get("spool/out"), "ab\n");
}

}  // namespace
}  // namespace kelvora::platform
