#pragma once

#include <optional>
#include <string_view>

#include "engine/loader.h"
#include "shell/terms.h"

namespace kelvora::shell {

/// Tells the user of something that went wrong, and waits for a key.
class alerts {
public:
    alerts(platform::console& console, winlib::window_stack& windows, winlib::keyboard& keys,
           const message_table& messages)
        : console_(console), windows_(windows), keys_(keys), messages_(messages) {}

    void showwarn(std::string_view text);

    // Last words: the caller ends the program afterwards. So that nothing hides the real error,
    // these never throw, and they wait only if a user is there.

    void fatalerror(std::string_view text);
    void kberror(const engine::syntax_error& error);
    void usage();
    void nomemexit();

private:
    void show_error(std::optional<int> colourset, std::string_view text);
    void show_on_bare_screen(std::string_view first_line, std::string_view second_line);
    void leave_graphics();
    void await_last_key();

    platform::console& console_;
    winlib::window_stack& windows_;
    winlib::keyboard& keys_;
    const message_table& messages_;
};

}  // namespace kelvora::shell
