/*
 * Directories, writer processes and descriptors belong to objects whose destructors remove, kill
 * or close them. The names of pipes and sockets are not removed here, so they belong inside a
 * `temp_directory` that outlives them. Commands have plain files named "0", "1" and "2" as their
 * standard streams, and running one is split into a start and a finish so that `run_at_once` can
 * start them all before it waits for the first.
 */
#include "support/host_files.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "support/child_process.h"

namespace kelvora::test {

namespace fs = std::filesystem;

fs::path source_path(std::string_view name) {
    return fs::path(KELVORA_SOURCE_DIR) / name;
}

fs::path installed_path(std::string_view name) {
    return fs::path(KELVORA_BIN_DIR) / name;
}

std::string read_file(const fs::path& path) {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream contents;
    // An empty file inserts nothing and sets the fail bit of `contents`, but `str()` still returns
    // the empty text.
    contents << stream.rdbuf();
    return contents.str();
}

temp_directory::temp_directory() {
    std::string pattern = fs::temp_directory_path() / "kelvora-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    // `mkdtemp` has put the real name into `pattern`. With links resolved, the path equals what a
    // command in the directory gets from `getcwd`.
    path_ = fs::canonical(pattern);
}

temp_directory::~temp_directory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void temp_directory::write(std::string_view name, std::string_view contents) const {
    fs::create_directories((path_ / name).parent_path());
    // The unnamed stream closes at the end of this statement. A script still open for writing
    // could not be run: Linux refuses with "text file busy".
    std::ofstream(path_ / name, std::ios::binary) << contents;
}

void temp_directory::write_script(std::string_view name, std::string_view body) const {
    write(name, "#!/bin/sh\n" + std::string(body) + '\n');
    fs::permissions(path_ / name, fs::perms::owner_all);
}

std::vector<std::string> temp_directory::names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
}

piped_file::piped_file(fs::path path, std::string_view bytes) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make " + path_.string());
    writer_ = ::fork();
    if (writer_ < 0) throw std::runtime_error("cannot start a writer for " + path_.string());
    // Only the child goes on from here. It leaves by `_exit`, which neither runs the exit handlers
    // of the test program nor writes out its copied buffers a second time.
    if (writer_ > 0) return;
    // This blocks until somebody opens the pipe for reading, which is why a separate process does
    // it.
    const int fd = ::open(path_.c_str(), O_WRONLY);
    for (std::size_t done = 0; fd >= 0 && done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
    }
    ::_exit(0);
}

piped_file::~piped_file() {
    // A writer that nobody read from waits for ever.
    ::kill(writer_, SIGKILL);
    int status = 0;
    ::waitpid(writer_, &status, 0);
}

namespace {

/// What `endless_pipe`'s writer does: returns how many bytes went into the pipe.
std::uint64_t write_again_and_again(const fs::path& path, std::string_view start,
                                    std::string_view repeated, std::uint64_t most) {
    ::signal(SIGPIPE, SIG_IGN);  // A reader that has gone ends the writing, not the writer.
    constexpr std::size_t pipe_capacity = 64 * 1024;  // Linux's, so that each write can fill it.
    // `repeated` must not be empty, or the block would never fill. With a start of 10 bytes and a
    // repeated part of 6, the block ends at 10 + 10921 * 6 = 65536 bytes.
    std::string block(start);
    while (block.size() < pipe_capacity) block += repeated;
    std::uint64_t written = 0;
    const int fd = ::open(path.c_str(), O_WRONLY);
    // `most` is looked at between writes, so the total can pass it by part of a block: in the
    // example above, a limit of 100000 is met after 65536 + 65526 = 131062 bytes.
    for (std::string_view rest = block; fd >= 0 && written < most;) {
        const ssize_t put = ::write(fd, rest.data(), rest.size());
        if (put <= 0) break;
        written += static_cast<std::uint64_t>(put);
        rest.remove_prefix(static_cast<std::size_t>(put));
        // The block without its start is a whole number of repeats, so going round again leaves no
        // seam.
        if (rest.empty()) rest = std::string_view(block).substr(start.size());
    }
    return written;
}

}  // namespace

endless_pipe::endless_pipe(fs::path path, std::string_view start, std::string_view repeated,
                           std::uint64_t most)
    : path_(std::move(path)) {
    int count[2] = {-1, -1};
    if (::mkfifo(path_.c_str(), 0600) != 0 || ::pipe(count) != 0)
        throw std::runtime_error("cannot make " + path_.string());
    writer_ = ::fork();
    if (writer_ < 0) throw std::runtime_error("cannot start a writer for " + path_.string());
    // The parent gives up its copy of the writing end, so a writer that dies without telling makes
    // the `read` in `taken` return 0 instead of waiting for ever.
    if (writer_ > 0) {
        ::close(count[1]);
        count_ = count[0];
        return;
    }
    const std::uint64_t written = write_again_and_again(path_, start, repeated, most);
    std::ignore = ::write(count[1], &written, sizeof written);
    ::_exit(0);
}

// Waits for the writer's number, and may be called once: `read` takes the number out of the pipe,
// so a second call finds only its end and throws.
std::uint64_t endless_pipe::taken() {
    constexpr int patience_ms = 100;
    pollfd told{.fd = count_, .events = POLLIN};
    while (::poll(&told, 1, 0) == 0) {
        // A writer still waiting for a reader to open the pipe finds one, which leaves at once.
        const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (reader >= 0) ::close(reader);
        ::poll(&told, 1, patience_ms);
    }
    std::uint64_t written = 0;
    if (::read(count_, &written, sizeof written) != sizeof written)
        throw std::runtime_error("the writer of " + path_.string() + " did not tell");
    return written;
}

endless_pipe::~endless_pipe() {
    ::kill(writer_, SIGKILL);
    int status = 0;
    ::waitpid(writer_, &status, 0);
    ::close(count_);
}

bound_socket::bound_socket(const fs::path& path) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    // The name needs a NUL after it, so at most 107 of Linux's 108 bytes are free for it.
    // `address` starts as zeros, which supplies that NUL.
    if (socket_ < 0 || name.size() >= sizeof address.sun_path)
        throw std::runtime_error("cannot make a socket " + name);
    name.copy(address.sun_path, name.size());
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a socket to " + name);
}

bound_socket::~bound_socket() {
    ::close(socket_);
}

namespace {

/// A command started with its standard streams in files of `streams`, which must outlive it.
struct started_command {
    pid_t child = -1;
    const temp_directory& streams;
};

started_command start_command(const std::vector<std::string>& command, const fs::path& directory,
                              const temp_directory& streams, std::string_view input) {
    streams.write("0", input);
    const pid_t child = ::fork();
    if (child == 0) {
        // `dup2` does not pass on the close-on-exec flag, so the command keeps streams 0 to 2 and
        // loses the descriptors they were copied from. As the streams are files, much output
        // cannot block a command that nobody reads from yet.
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            const fs::path file = streams / std::to_string(fd);
            ::dup2(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), fd);
        }
        become(command, directory);
    }
    return {child, streams};
}

command_result finish_command(const started_command& started) {
    int status = 0;
    ::waitpid(started.child, &status, 0);
    // The streams are read after the wait, when the command can add nothing more.
    return {exit_code_of(status), started.streams.read("1"), started.streams.read("2")};
}

}  // namespace

command_result run_command(const std::vector<std::string>& command, const fs::path& directory,
                           std::string_view input) {
    const temp_directory streams;
    return finish_command(start_command(command, directory, streams, input));
}

std::vector<command_result> run_at_once(const std::vector<std::vector<std::string>>& commands,
                                        const fs::path& directory) {
    // Made at full size, because a `temp_directory` can be neither copied nor moved and each
    // started command keeps a reference to its element.
    const std::vector<temp_directory> streams(commands.size());
    std::vector<started_command> started;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        started.push_back(start_command(commands[i], directory, streams[i], {}));
    }
    std::vector<command_result> results;
    results.reserve(started.size());
    // Results come in the order of the commands, whichever ends first.
    for (const started_command& each : started) results.push_back(finish_command(each));
    return results;
}

}  // namespace kelvora::test
