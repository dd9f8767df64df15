#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "engine/knowledge_base.h"
#include "shell/layout.h"
#include "shell/terms.h"

namespace kelvora::shell {

/// The standing windows (status, consultation, rules, results), the windows that a rule base opens
/// for itself, and their colours. A window that is not open has no number here, so whatever is
/// written to it goes nowhere.
class desk {
public:
    static constexpr attribute ruleattr =
        platform::make_attribute(platform::colour::black, platform::colour::light_grey);
    static constexpr attribute resultattr =
        platform::make_attribute(platform::colour::black, platform::colour::cyan);

    desk(winlib::window_stack& windows, platform::file_system& files,
         const engine::run_options& options)
        : windows_(windows), files_(files), options_(options) {}

    /// Takes over the colour that a newly loaded rule base declares.
    void adopt_colours();
    /// Opens the standing windows, empty, in place of any that are open.
    void openwins();
    /// Closes every window and clears the screen.
    void restorescrn();
    bool is_open() const { return statuswin() != winlib::no_window; }
    /// Empties the consultation, rules and results windows.
    void clear_all();
    void raise_results() { windows_.winselect(resultwin()); }
    /// Runtime mode has no use for a layout, and leaves it as it was.
    layout present_layout() const;
    /// Where the user may move a window: only the status window may cover the status rows.
    box move_area(window_number w) const;

    winlib::window_stack& stack() const { return windows_; }
    bool runtimemode() const { return options_.runtimemode; }
    window_number statuswin() const { return open_.status; }
    window_number rulewin() const { return open_.rules; }
    window_number resultwin() const { return open_.results; }
    /// Where the consultation's text goes: its own window, or one that the rule base selected.
    window_number conswin() const { return open_.selected; }
    attribute consattr() const { return consattr_; }
    /// A foreground colour on the background that the rule base declares.
    attribute on_bgcolor(int foreground) const;
    int fgcolor() const { return fgcolor_; }

    // The window that `conswin` names

    void say(std::string_view text);
    /// Writes within one row, leaving out what has no room. Nothing scrolls.
    void write_at(position where, std::string_view text, attribute attr);
    /// How many characters `write_at` shows from a column on.
    int room_from(int col) const;
    /// Goes on at the start of the row after `row`.
    void start_row_after(int row);
    int cursorrow() const;
    void clear();
    void set_text_colour(int colour);

    // The rule base's own windows, 1 to 9. Any other number stands for the consultation window.

    void define_user_window(const engine::window_definition& wanted);
    void select_user_window(int number);
    void close_user_window(int number);
    void close_user_windows();

private:
    static constexpr int user_window_count = 9;

    struct user_window {
        window_number window = winlib::no_window;
        attribute attr = 0;
    };
    struct open_windows {
        window_number status = winlib::no_window;
        window_number mainconswin = winlib::no_window;
        window_number rules = winlib::no_window;
        window_number results = winlib::no_window;
        window_number selected = winlib::no_window;
        std::array<user_window, user_window_count> userwin;
        /// Where windows that a later definition replaced are still seen.
        std::vector<box> left_behind;
    };

    user_window* find_user_window(int number);
    void leave_behind(window_number replaced);
    window_number open_framed(box frame, colour_set_number colours, int bufrows = 0,
                              int bufcols = 0);
    void paint(colour_set_number colours, attribute attr);
    void return_to_main_window();

    winlib::window_stack& windows_;
    platform::file_system& files_;
    const engine::run_options& options_;
    open_windows open_;
    int bgcolor_ = platform::colour::green;
    int fgcolor_ = platform::colour::black;
    attribute consattr_ = on_bgcolor(fgcolor_);
    /// Of the main consultation window.
    attribute mainattr_ = consattr_;
};

}  // namespace kelvora::shell
