/*
 * Runs a program on a pseudo-terminal and uses libvterm to play the terminal at the other end.
 * Input waits in `unsent` until the master takes it; output read from the master goes through
 * `emulate` into the emulator, whose screen and modes the query methods report. No thread does
 * this in the background: output is read, and the end of the program noticed, only in `exchange`,
 * which `wait_until` calls. A test therefore has to wait for something before it looks at the
 * screen, the cursor or the modes.
 */
#include "support/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <array>
#include <chrono>
#include <csignal>

#include "base/format.h"
#include "base/text.h"
#include "platform/code_page.h"
#include "platform/host/posix.h"
#include "platform/memory/scripted_device.h"
#include "support/child_process.h"
#include "support/host_files.h"
#include "support/xterm_keys.h"

namespace kelvora::test {
namespace {

// The limit of a single wait, not of the session. A condition that comes true ends its wait at
// once, so only failures last this long.
constexpr std::chrono::seconds patience{30};

winsize window_size(int rows, int cols) {
    return {.ws_row = static_cast<unsigned short>(rows),
            .ws_col = static_cast<unsigned short>(cols)};
}

// Compares the four flag words and the control characters; line speeds are left out.
bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::ranges::equal(a.c_cc, b.c_cc);
}

std::string mouse_report(int button, platform::position where, char last) {
    // The column comes first and both count from 1: button 0 pressed at row 4, column 9 is sent as
    // ESC [<0;10;5M. A final 'm' stands for a release.
    return base::format("\x1B[<%d;%d;%d%c", button, where.col + 1, where.row + 1, last);
}

/// What the emulator would send around a paste now: nothing unless the program asked for it.
std::pair<std::string, std::string> paste_brackets(VTerm* emulator) {
    const auto output = [&] {
        std::array<char, 64> bytes{};
        return std::string(bytes.data(), vterm_output_read(emulator, bytes.data(), bytes.size()));
    };
    // Takes out what the emulator had queued earlier, such as a reply to a query, which would
    // otherwise pass for a bracket.
    output();
    vterm_keyboard_start_paste(emulator);
    // ESC [200~ if the program has turned bracketed paste on, and empty if not.
    std::string start = output();
    vterm_keyboard_end_paste(emulator);
    return {std::move(start), output()};
}

}  // namespace

struct terminal_session::state {
    std::unique_ptr<VTerm, void (*)(VTerm*)> emulator{nullptr, vterm_free};
    // Belongs to `emulator` and goes with it.
    VTermScreen* screen = nullptr;
    platform::descriptor master;
    /// Held open, so that the settings outlast the program.
    platform::descriptor slave;
    // Taken before the program starts, for `is_restored` to compare with.
    termios settings_before{};
    pid_t child = 0;
    // Empty while the program runs. Once it is set, the child has been reaped and `child` no
    // longer names it.
    std::optional<int> exit_code;
    std::string unsent;
    // The first bytes of a UTF-8 character whose rest has not been read yet.
    std::string unfinished;

    bool cursor_visible = true;
    bool alternate_screen = false;
    bool reports_mouse = false;
    int bells = 0;

    void start_emulator(int rows, int cols) {
        // Static because libvterm keeps a pointer to the table, not a copy.
        static const VTermScreenCallbacks callbacks{.settermprop = on_property, .bell = on_bell};
        emulator.reset(vterm_new(rows, cols));
        vterm_set_utf8(emulator.get(), 1);
        screen = vterm_obtain_screen(emulator.get());
        // Without this libvterm has no second buffer, and a program could not switch to the
        // alternate screen.
        vterm_screen_enable_altscreen(screen, 1);
        // libvterm keeps `this` too, so the state must stay at one address; the session holds it
        // by pointer.
        vterm_screen_set_callbacks(screen, &callbacks, this);
        vterm_screen_reset(screen, 1);
    }

    static int on_property(VTermProp property, VTermValue* value, void* user) {
        state& self = *static_cast<state*>(user);
        if (property == VTERM_PROP_CURSORVISIBLE) self.cursor_visible = value->boolean != 0;
        if (property == VTERM_PROP_ALTSCREEN) self.alternate_screen = value->boolean != 0;
        // This property is a number for the kind of reporting, with 0 for none.
        if (property == VTERM_PROP_MOUSE) self.reports_mouse = value->number != 0;
        // Accepts the change, also for properties that are not noted here; after a 0 libvterm
        // would not take it over.
        return 1;
    }

    static int on_bell(void* user) { return ++static_cast<state*>(user)->bells; }

    /// Moves bytes both ways, first sleeping briefly if there are none.
    void exchange() {
        // Readiness to write is asked for only when bytes are waiting. A terminal can nearly
        // always take some, so `poll` would return at once and the wait would become a busy loop.
        pollfd terminal{master.get(),
                        static_cast<short>(unsent.empty() ? POLLIN : POLLIN | POLLOUT)};
        ::poll(&terminal, 1, 10);
        int status = 0;
        // Done before `receive`, so that the last output of a program that has ended is on the
        // screen when `wait_until` next tests its condition and then sees the exit code.
        if (!exit_code && ::waitpid(child, &status, WNOHANG) == child) {
            exit_code = exit_code_of(status);
        }
        send();
        receive();
    }

    void send() {
        // The master may take only a part, or nothing; the rest stays queued in order for the next
        // exchange.
        const ssize_t count = ::write(master.get(), unsent.data(), unsent.size());
        if (count > 0) unsent.erase(0, count);
    }

    void receive() {
        std::string output;
        std::array<char, 4096> bytes{};
        // Reads until nothing is left. This relies on the master being non-blocking, or the last
        // `read` would hang.
        for (ssize_t count = 0; (count = ::read(master.get(), bytes.data(), bytes.size())) > 0;) {
            output.append(bytes.data(), count);
        }
        emulate(output);
    }

    /// libvterm garbles a character whose bytes come in two writes, so a beginning is held back.
    void emulate(const std::string& output) {
        unfinished += output;
        // Finds the last byte that begins a character; `held` counts the bytes from there to the
        // end, and the leading one bits of that byte tell how many the character needs. Output
        // ending in E2 94 has 2 of 3 bytes, so both are held back; when 80 follows, 3 are there
        // and all go out. An ASCII byte has no leading ones and is never held.
        const auto last = std::find_if(unfinished.rbegin(), unfinished.rend(),
                                       [](char c) { return (c & 0xC0) != 0x80; });
        const auto held = last - unfinished.rbegin() + 1;
        const bool cut = last != unfinished.rend() && std::countl_one<std::uint8_t>(*last) > held;
        const std::size_t whole = unfinished.size() - (cut ? held : 0);
        vterm_input_write(emulator.get(), unfinished.data(), whole);
        unfinished.erase(0, whole);
    }
};

terminal_session::terminal_session(const std::vector<std::string>& command,
                                   const std::filesystem::path& directory,
                                   const terminal_options& options)
    : state_(std::make_unique<state>()) {
    state_->start_emulator(options.rows, options.cols);
    const winsize size = window_size(options.rows, options.cols);
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    state_->master = platform::descriptor(master);
    state_->slave = platform::descriptor(slave);
    // Keeps the program from inheriting these two. With a copy of the master in its hands, closing
    // ours in `hang_up` would not hang up the terminal.
    for (const int fd : {master, slave}) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    ::tcgetattr(slave, &state_->settings_before);

    state_->child = ::fork();
    // The child goes on alone. `login_tty` makes it the leader of a new session, with the slave as
    // its controlling terminal and its standard streams, so its process group has the number of
    // the child itself.
    if (state_->child != 0) return;
    ::login_tty(slave);
    become(command, directory, options.environment);
}

// The negative number reaches the whole process group, so programs that the child started and left
// in it end too. The second `kill` is for a child that has not yet come as far as `login_tty` and
// has no group of its own.
terminal_session::~terminal_session() {
    ::kill(-state_->child, SIGKILL);
    // Already reaped by `exchange`: the number may belong to another process by now.
    if (state_->exit_code) return;
    ::kill(state_->child, SIGKILL);
    ::waitpid(state_->child, nullptr, 0);
}

void terminal_session::type(std::string_view keys) {
    std::string bytes;
    for (const platform::keycode code : platform::parse_keys(keys)) bytes += xterm_bytes(code);
    send_bytes(bytes);
}

void terminal_session::send_bytes(std::string_view bytes) {
    // Appended, not written directly, so that new bytes cannot overtake those still waiting.
    state_->unsent += bytes;
    state_->send();
}

void terminal_session::paste(std::string_view text) {
    // Whether there are brackets depends on the output emulated so far, so wait until the program
    // is ready before pasting.
    const auto [start, end] = paste_brackets(state_->emulator.get());
    send_bytes(start + std::string(text) + end);
}

// Mouse reports are sent whether the program has asked for them or not; `reports_mouse` tells
// which.
void terminal_session::press(platform::position where) {
    send_bytes(mouse_report(0, where, 'M'));
}

void terminal_session::drag(platform::position where) {
    // Adding 32 to the button's number marks a movement with that button held.
    send_bytes(mouse_report(32, where, 'M'));
}

void terminal_session::release(platform::position where) {
    send_bytes(mouse_report(0, where, 'm'));
}

void terminal_session::click(platform::position where) {
    send_bytes(mouse_report(0, where, 'M') + mouse_report(0, where, 'm'));
}

void terminal_session::resize(int rows, int cols) {
    vterm_set_size(state_->emulator.get(), rows, cols);
    // Setting a new size makes the kernel send SIGWINCH to the foreground programs. The emulator
    // gets the same size, or what they redraw would not fit it.
    const winsize size = window_size(rows, cols);
    ::ioctl(state_->master.get(), TIOCSWINSZ, &size);
}

void terminal_session::send_signal(int number) {
    ::kill(state_->child, number);
}

void terminal_session::hang_up() {
    // When the last descriptor of the master closes, the kernel sends SIGHUP to the session on the
    // slave. No output can be read after that, so the screen stays as it was.
    state_->master = platform::descriptor();
}

testing::AssertionResult terminal_session::shows(std::string_view text) {
    return wait_until([&] { return find(text).has_value(); }) << "waited for: " << text;
}

testing::AssertionResult terminal_session::stops_showing(std::string_view text) {
    return wait_until([&] { return !find(text); }) << "waited for the end of: " << text;
}

testing::AssertionResult terminal_session::wait_until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tested before the exit code, so text left by a program that has ended still
    // counts as shown. If it is not there, the wait fails at once instead of running to the
    // deadline.
    while (!condition()) {
        if (state_->exit_code || std::chrono::steady_clock::now() > deadline) {
            auto failure = testing::AssertionFailure();
            if (state_->exit_code)
                failure << "the program ended with " << *state_->exit_code << "; ";
            return failure << "the screen:\n" << text();
        }
        state_->exchange();
    }
    return testing::AssertionSuccess();
}

// Succeeds when the program stays blocked without waking up. The kernel raises a process's count
// of voluntary switches when it goes to sleep, so a count that stands still means no wake-up in
// between.
testing::AssertionResult terminal_session::sleeps() {
    const std::string status_file = "/proc/" + std::to_string(process_id()) + "/status";
    const auto switches_while_asleep = [&]() -> std::string {
        const std::string status = read_file(status_file);
        const bool asleep = status.find("S (sleeping)") != std::string::npos;
        return asleep ? status.substr(status.find("voluntary_ctxt_switches")) : "";
    };
    // Each look at the terminal lasts several milliseconds, so a timer would be seen to fire.
    constexpr int looks_without_a_wake_up = 100;
    std::string last;
    int looks_without_change = 0;
    return wait_until([&] {
        const std::string now = switches_while_asleep();
        // A changed count, or a look that finds the program awake, starts again from 0. At up to
        // 10 ms for each exchange, 100 quiet looks take about a second.
        looks_without_change = !now.empty() && now == last ? looks_without_change + 1 : 0;
        last = now;
        return looks_without_change == looks_without_a_wake_up;
    });
}

int terminal_session::wait_for_exit() {
    // Failing here is recorded but does not stop the test, which then gets -1.
    EXPECT_TRUE(wait_until([&] { return state_->exit_code.has_value(); }));
    return state_->exit_code.value_or(-1);
}

std::string terminal_session::text() const {
    int rows = 0;
    vterm_get_size(state_->emulator.get(), &rows, nullptr);
    std::string all;
    for (int row = 0; row < rows; ++row) all += row_text(row) + '\n';
    return all;
}

std::string terminal_session::row_text(int row) const {
    int cols = 0;
    vterm_get_size(state_->emulator.get(), nullptr, &cols);
    std::string line;
    for (int col = 0; col < cols; ++col) line += platform::to_utf8(cell_at({row, col}).ch);
    return std::string(base::trim_right(line));
}

std::optional<platform::position> terminal_session::find(std::string_view text) const {
    int rows = 0;
    vterm_get_size(state_->emulator.get(), &rows, nullptr);
    for (int row = 0; row < rows; ++row) {
        // `row_text` has trimmed the row, so blanks are put back: "OK " is then found in a row
        // that ends with "OK".
        const std::string line = row_text(row) + std::string(text.size(), ' ');
        const std::size_t offset = line.find(text);
        if (offset == std::string::npos) continue;
        const auto starts_character = [](char c) { return (c & 0xC0) != 0x80; };
        // Turns a byte offset into a column by counting the characters before it: in "┌─ab", "ab"
        // is at byte 6 but in column 2.
        const auto col = std::ranges::count_if(line.substr(0, offset), starts_character);
        return platform::position{row, static_cast<int>(col)};
    }
    return std::nullopt;
}

terminal_session::shown_cell terminal_session::cell_at(platform::position where) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(state_->screen, {where.row, where.col}, &cell);
    // Takes a copy because the conversion overwrites its argument, be it a palette index or a
    // default colour.
    const auto to_rgb = [&](VTermColor colour) {
        vterm_screen_convert_color_to_rgb(state_->screen, &colour);
        return platform::rgb{colour.rgb.red, colour.rgb.green, colour.rgb.blue};
    };
    // A cell that was never written holds 0 and is shown as a blank. Combining marks after the
    // first code point are left out.
    return {.ch = cell.chars[0] != 0 ? cell.chars[0] : U' ',
            .foreground = to_rgb(cell.fg),
            .background = to_rgb(cell.bg),
            .bold = cell.attrs.bold != 0,
            .reverse = cell.attrs.reverse != 0,
            .underline = cell.attrs.underline != 0};
}

platform::position terminal_session::cursor() const {
    VTermPos where{};
    vterm_state_get_cursorpos(vterm_obtain_state(state_->emulator.get()), &where);
    return {where.row, where.col};
}

bool terminal_session::cursor_visible() const {
    return state_->cursor_visible;
}

bool terminal_session::reports_mouse() const {
    return state_->reports_mouse;
}

int terminal_session::bells() const {
    return state_->bells;
}

// Meant for after `wait_for_exit`, since the modes follow only output that has been exchanged. The
// settings can still be read then because the session holds the slave open.
testing::AssertionResult terminal_session::is_restored() const {
    termios settings{};
    ::tcgetattr(state_->slave.get(), &settings);
    if (!same_settings(settings, state_->settings_before)) {
        return testing::AssertionFailure() << "the settings differ";
    }
    if (!state_->cursor_visible) return testing::AssertionFailure() << "the cursor is hidden";
    if (state_->reports_mouse) return testing::AssertionFailure() << "the mouse is reported";
    if (state_->alternate_screen) return testing::AssertionFailure() << "the screen is not back";
    // No callback notes this mode, so it is tried out: a start bracket means that the program left
    // it on.
    if (!paste_brackets(state_->emulator.get()).first.empty()) {
        return testing::AssertionFailure() << "pastes are bracketed";
    }
    return testing::AssertionSuccess();
}

int terminal_session::process_id() const {
    return state_->child;
}

}  // namespace kelvora::test
