/*
 * Draws a menu in the status bar, turns keys into a pick and walks up the menu tree. runmenu calls
 * menuselect, which lists the items of the current menu and has pick_item read keys until one is
 * chosen. Going back is handled inside menuselect's loop; other picks return to the caller with
 * the menu to go on in.
 */
#include "shell/menu_bar.h"

#include <optional>

namespace kelvora::shell {
namespace {

constexpr int first_highlighted = 2;

/// The item that a key picks at once: by its number, its function key or its first letter.
std::optional<int> shortcut(std::span<const menu_item> items, keycode pressed) {
    // Items are tried in order and the first match wins, so of two labels with the same first
    // letter only the earlier can be reached by it. The letter is raised to upper case, but the
    // label is compared as it stands.
    for (int number = 1; const menu_item& item : items) {
        const bool by_letter = base::is_letter(pressed) &&
                               item.label.starts_with(base::to_upper(static_cast<char>(pressed)));
        if (by_letter || pressed == '0' + number || pressed == key::f(number)) return number;
        ++number;
    }
    return std::nullopt;
}

}  // namespace

menu_pick menu_bar::runmenu(menu start) {
    const menu_pick picked = menuselect(start);
    // The pick is returned even after help was shown, so the caller sees the help label too.
    if (messages_.is(picked.label, msg::help_label)) help_.show(help_topic(picked.next, messages_));
    return picked;
}

menu_pick menu_bar::menuselect(menu shown) {
    for (;;) {
        std::vector<menu_item> items = menu_items(shown, messages_);
        // pick_item needs at least one item: it indexes the list and divides by its size.
        if (items.empty()) items.emplace_back();
        const auto [number, escaped] = pick_item(items);
        const std::string_view label =
            escaped ? messages_[msg::escape_label] : items[number - 1].label;

        // The question menu returns at once, even for going back, because it is opened on its own
        // over a waiting question.
        if (shown == menu::question) return {label, shown};
        if (label != messages_[msg::back_label]) return {label, submenu(shown, number)};
        shown = parentmenu(shown);
        const bool leaves = escaped || label == messages_[msg::leave_label];
        if (leaves && shown == menu::top) return {label, shown};
    }
}

menu_bar::picked_item menu_bar::pick_item(std::span<const menu_item> items) {
    status_.drawmenubar(items);
    const int count = static_cast<int>(items.size());
    for (int number = std::min(first_highlighted, count);;) {
        status_.drawmenuitem(items[number - 1], number, true);
        const keycode pressed = keys_.kbdget();
        if (pressed == key::enter) return {number};
        if (pressed == key::escape) return {.number = number, .escaped = true};

        // The highlight is taken off before the move, so that two items are not highlighted at
        // once.
        status_.drawmenuitem(items[number - 1], number, false);
        if (const auto picked = shortcut(items, pressed)) return {*picked};
        if (pressed == key::left) number = std::max(number - 1, 1);
        // Right wraps round: with 4 items, 4 % 4 + 1 is 1. Left stops at the first item.
        if (pressed == key::right) number = number % count + 1;
    }
}

}  // namespace kelvora::shell
