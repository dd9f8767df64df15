/*
 * Shows warnings and errors and holds them until a key is pressed. Most messages go into a popup;
 * usage and nomemexit write straight to a cleared screen, which is also where show_error turns
 * when no window can be had. The last messages of a program wait in await_last_key, whereas
 * showwarn reads the keyboard directly.
 */
#include "shell/alerts.h"

#include "shell/popup.h"

namespace kelvora::shell {
namespace {

constexpr box alert_box{9, 10, 18, 68};
constexpr std::string_view go_on_prompt = "\r(Press RETURN to go on)";

}  // namespace

void alerts::showwarn(std::string_view text) {
    const popup warning(windows_, {alert_box, "[ WARNING ]", wopenflags});
    warning.write(base::format("Warning!\r%s%s", text, go_on_prompt));
    // A program_exit thrown while waiting is not caught here, unlike in await_last_key: after a
    // warning the program is still running, and the caller must see it.
    keys_.kbdget();
}

void alerts::fatalerror(std::string_view text) {
    // The mode is changed before the screen is cleared and the window drawn, so that both happen
    // in text mode.
    leave_graphics();
    windows_.clearscrn();
    show_error(std::nullopt, base::format("%s%s\r%s", messages_[msg::fatal_heading], text,
                                          messages_[msg::fatal_footing]));
}

void alerts::kberror(const engine::syntax_error& error) {
    show_error(dialog_colours, base::format("An error has occurred:\r%s\rError in line %d\r%s",
                                            error.what(), error.where().line, go_on_prompt));
}

void alerts::usage() {
    show_on_bare_screen(messages_[msg::rule_base_not_opened], messages_[msg::usage]);
}

void alerts::nomemexit() {
    leave_graphics();
    show_on_bare_screen("Out of memory error", "(Press any key to go on)");
}

void alerts::show_error(std::optional<int> colourset, std::string_view text) {
    try {
        const popup error(windows_, {.frame = alert_box,
                                     .title = "[ ERROR ]",
                                     .flags = wopenflags,
                                     .colourset = colourset});
        error.write(text);
        await_last_key();
    } catch (const no_window_error&) {
        // The fallback opens no popup, so it cannot fail the same way and come back here. It
        // replaces the original message.
        nomemexit();
    }
}

void alerts::show_on_bare_screen(std::string_view first_line, std::string_view second_line) {
    windows_.winquit(true);
    windows_.clearscrn();
    windows_.putsat({0, 0}, first_line);
    windows_.putsat({1, 0}, second_line);
    await_last_key();
}

void alerts::leave_graphics() {
    if (console_.pixels()) console_.set_mode(platform::video_mode::default_text);
}

void alerts::await_last_key() {
    try {
        // Without a user at the console it returns at once instead of waiting for a key that
        // cannot come.
        if (console_.interactive()) keys_.kbdget();
    } catch (const base::program_exit&) {
        // The user has gone, which is as good as a key.
    }
}

}  // namespace kelvora::shell
