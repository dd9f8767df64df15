#pragma once

#include <string_view>
#include <vector>

#include "engine/message_table.h"

namespace kelvora::shell {

/// The menus form a tree. The program starts in `main` and ends on reaching `top`.
enum class menu { top = 1, main, options, files, question, editing, windows };

struct menu_item {
    std::string_view label;
    std::string_view help;
};

/// The items of a menu, up to the first whose label is empty.
std::vector<menu_item> menu_items(menu which, const engine::message_table& messages);

/// The menu that an item leads to, counting from 1; the same menu if it leads to no other.
menu submenu(menu which, int item);
/// `top` is its own parent.
menu parentmenu(menu which);
/// Empty for a menu without one.
std::string_view help_topic(menu which, const engine::message_table& messages);

}  // namespace kelvora::shell
