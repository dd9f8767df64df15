/*
 * Holds the shape of the menu tree and fetches the wording of the items from the message table.
 * menutab gives each menu its message lines, parent and help topic, and branches gives the items
 * that lead down to another menu. The functions only look things up in these tables and keep no
 * state.
 */
#include "shell/menus.h"

#include <optional>

namespace kelvora::shell {
namespace {

using engine::msg;

struct menu_entry {
    /// Each item has a line for its label, then one for its help.
    msg first_line;
    // Counts the items in the message table only. The main menu has 7 here and can show 8, because
    // menu_items adds edit_item.
    int items;
    menu parent;
    std::optional<msg> topic;
};

/// In the order of `menu`.
constexpr menu_entry menutab[] = {
    {msg::menu1_first, 8, menu::top, msg::help_topic_menu1},
    {msg::menu2_first, 7, menu::top, msg::help_topic_menu2},
    {msg::menu3_first, 6, menu::main, msg::help_topic_menu3},
    {msg::menu4_first, 4, menu::top, msg::help_topic_menu4},
    {msg::menu5_first, 6, menu::main, msg::help_topic_menu5},
    {msg::menu6_first, 6, menu::top, msg::help_topic_menu6},
    {msg::menu7_first, 6, menu::options, std::nullopt},
};

// Item numbers are those on the screen, from 1. Each `from` is also the parent of its `to` in
// menutab, so going down and then back ends in the same menu.
constexpr struct {
    menu from;
    int item;
    menu to;
} branches[] = {
    {menu::top, 2, menu::editing},  {menu::top, 4, menu::main},
    {menu::top, 5, menu::files},    {menu::main, 2, menu::question},
    {menu::main, 6, menu::options}, {menu::options, 5, menu::windows},
};

/// The one item that the message file does not hold. It stands before the main menu's last.
constexpr menu_item edit_item{"Edit", "Edit the current knowledge base              "};

constexpr const menu_entry& entry_of(menu which) {
    // The enumeration starts at 1, so menu::top is entry 0 and menu::windows entry 6. A new menu
    // needs its row at the matching place.
    return menutab[static_cast<int>(which) - 1];
}

}  // namespace

std::vector<menu_item> menu_items(menu which, const engine::message_table& messages) {
    const menu_entry& entry = entry_of(which);
    std::vector<menu_item> items;
    for (int i = 0; i < entry.items; ++i) {
        // Comes before the test for an empty label, so Edit is listed even if the last item's
        // label is empty, but not if an earlier one ends the list.
        if (which == menu::main && i == entry.items - 1) items.push_back(edit_item);
        // Labels and helps alternate: the third item, i = 2, has its label at first_line + 4 and
        // its help at first_line + 5.
        const msg label = entry.first_line + 2 * i;
        if (messages[label].empty()) break;
        items.push_back({messages[label], messages[label + 1]});
    }
    return items;
}

menu submenu(menu which, int item) {
    for (const auto& branch : branches) {
        if (branch.from == which && branch.item == item) return branch.to;
    }
    return which;
}

menu parentmenu(menu which) {
    return entry_of(which).parent;
}

std::string_view help_topic(menu which, const engine::message_table& messages) {
    const auto topic = entry_of(which).topic;
    return topic ? messages[*topic] : std::string_view();
}

}  // namespace kelvora::shell
