#pragma once

#include <span>

#include "shell/desk.h"
#include "shell/menus.h"

namespace kelvora::shell {

/// The two rows at the foot of the screen: a menu with a help line, or a hint about the keys.
class status_bar {
public:
    status_bar(const desk& windows, const message_table& messages)
        : desk_(windows), windows_(windows.stack()), messages_(messages) {}

    void drawmenubar(std::span<const menu_item> items);
    /// Items count from 1. A highlighted item also shows its help line.
    void drawmenuitem(const menu_item& item, int number, bool highlighted);

    /// The keys of a question with choices, and of a typed answer.
    void keyhelp();
    void statusmsg();
    void prompt(std::string_view text);
    void clearstatus();

private:
    const desk& desk_;
    winlib::window_stack& windows_;
    const message_table& messages_;
};

}  // namespace kelvora::shell
