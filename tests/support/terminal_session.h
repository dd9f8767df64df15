#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace kelvora::test {

struct terminal_options {
    int rows = 25;
    int cols = 80;
    /// "NAME=value" settings on top of TERM=xterm-256color, a UTF-8 locale and no desktop.
    std::vector<std::string> environment;
};

/// A real executable on a pseudo-terminal, seen through a terminal emulator. Nothing here waits
/// for a fixed time: the waits end as soon as their condition holds, and fail after half a minute
/// with a picture of the screen. The destructor kills what still runs.
class terminal_session {
public:
    struct shown_cell {
        char32_t ch = U' ';
        platform::rgb foreground;
        platform::rgb background;
        bool bold = false;
        bool reverse = false;
        bool underline = false;
    };

    terminal_session(const std::vector<std::string>& command,
                     const std::filesystem::path& directory, const terminal_options& options = {});
    ~terminal_session();

    /// Sends what xterm sends for keys in the notation of platform::parse_keys.
    void type(std::string_view keys);
    void send_bytes(std::string_view bytes);
    /// Sends a text as a terminal pastes it: between brackets, if the program asked for them.
    void paste(std::string_view text);
    /// The left button at a cell of the terminal, counted from 0.
    void press(platform::position where);
    void drag(platform::position where);
    void release(platform::position where);
    void click(platform::position where);
    void resize(int rows, int cols);
    void send_signal(int number);
    void hang_up();

    /// Use as `ASSERT_TRUE(terminal.shows("text"))`. Texts are UTF-8.
    [[nodiscard]] testing::AssertionResult shows(std::string_view text);
    [[nodiscard]] testing::AssertionResult stops_showing(std::string_view text);
    [[nodiscard]] testing::AssertionResult wait_until(const std::function<bool()>& condition);
    /// Use as `EXPECT_TRUE(terminal.sleeps())`: the program sleeps, and nothing wakes it while its
    /// terminal is looked at a hundred times.
    [[nodiscard]] testing::AssertionResult sleeps();
    /// The exit code, 128 plus the number of the signal that ended it, or -1 if it does not end.
    int wait_for_exit();

    /// The screen as it is now: every row without its trailing blanks and ended by '\n'.
    std::string text() const;
    std::string row_text(int row) const;
    std::optional<platform::position> find(std::string_view text) const;
    shown_cell cell_at(platform::position where) const;
    platform::position cursor() const;
    bool cursor_visible() const;
    bool reports_mouse() const;
    int bells() const;

    /// Whether settings, cursor, screen and mouse reports are as before the program started.
    [[nodiscard]] testing::AssertionResult is_restored() const;
    int process_id() const;

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace kelvora::test
