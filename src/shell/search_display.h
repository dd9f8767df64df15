#pragma once

#include <string_view>

#include "engine/records.h"
#include "engine/variable.h"
#include "shell/desk.h"

namespace kelvora::shell {

/// Shows goals, rules and values as text, at the pace that the user chose.
class search_display {
public:
    search_display(platform::console& console, desk& windows, const message_table& messages)
        : console_(console), desk_(windows), messages_(messages) {}

    void slow_down() { ++slowcount_; }
    void full_speed() { slowcount_ = 0; }

    // These run for every goal, rule and value, so what shows nothing is decided inline.

    void showfinding(std::string_view name) {
        if (!desk_.runtimemode()) write_finding(name);
        slowpause();
    }
    void showtrying(const engine::rule& tried) {
        if (!desk_.runtimemode() && !tried.hidden) write_trying(tried);
    }
    void showresult(const engine::variable& holder, std::string_view value, int cf) {
        if (!desk_.runtimemode() && !holder.hidden) write_result(holder.name, value, cf);
        slowpause();
    }

    /// Shows nothing in runtime mode, and never the ACTIONS block.
    void showrule(const engine::rule& shown, window_number window, attribute attr);
    /// Fills the consultation window with the values of a variable, which may not exist.
    void showvalues(std::string_view name, const engine::variable* holder);

private:
    void write_finding(std::string_view name);
    void write_trying(const engine::rule& tried);
    void write_result(std::string_view name, std::string_view value, int cf);
    void slowpause() {
        if (slowcount_ > 0) console_.pause(slowcount_ * slow_step);
    }

    static constexpr platform::duration slow_step{100};

    platform::console& console_;
    desk& desk_;
    const message_table& messages_;
    int slowcount_ = 0;
};

}  // namespace kelvora::shell
