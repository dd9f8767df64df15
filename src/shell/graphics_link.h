#pragma once

#include "data/graphics/graphics_screen.h"
#include "data/graphics/shell_services.h"
#include "shell/choice_grid.h"
#include "shell/desk.h"

namespace kelvora::shell {

/// The shell as the graphics statements and display objects see it.
class graphics_link final : public data::shell_services {
public:
    explicit graphics_link(desk& windows) : desk_(windows) {}

    void restorescrn() override { desk_.restorescrn(); }
    void openwins() override { desk_.openwins(); }

    std::string choicetext(int n, const engine::variable& asked) const override {
        const auto offered = offered_choices(asked, desk_.runtimemode());
        if (n < 1 || n > std::ssize(offered)) return {};
        return offered[n - 1].substr(0, longest_choice_shown);
    }

private:
    desk& desk_;
};

/// GMODE closes the windows even for a text mode, and a program statement opens them even behind a
/// picture.
inline bool are_windows_hidden(const desk& windows, const data::graphics_screen& graphics) {
    return !windows.is_open() || graphics.in_graphics();
}

}  // namespace kelvora::shell
