#pragma once

#include <string_view>

#include "shell/help_launcher.h"
#include "shell/menus.h"
#include "shell/status_bar.h"

namespace kelvora::shell {

struct menu_pick {
    std::string_view label;
    /// The menu to go on in.
    menu next = menu::main;
};

/// Lets the user pick from the menus. What a label means is the caller's business, except that the
/// labels for help and for going back work here.
class menu_bar {
public:
    menu_bar(status_bar& status, winlib::keyboard& keys, help_launcher& help,
             const message_table& messages)
        : status_(status), keys_(keys), help_(help), messages_(messages) {}

    menu_pick runmenu(menu start);

private:
    struct picked_item {
        int number = 0;
        bool escaped = false;
    };

    menu_pick menuselect(menu shown);
    picked_item pick_item(std::span<const menu_item> items);

    status_bar& status_;
    winlib::keyboard& keys_;
    help_launcher& help_;
    const message_table& messages_;
};

}  // namespace kelvora::shell
