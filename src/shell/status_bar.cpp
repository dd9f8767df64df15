/*
 * Draws the status window, either as a menu of numbered items or as a line of help. drawmenubar
 * clears the window and lays out the whole menu; drawmenuitem then repaints one label in place, so
 * it relies on the bar being there already. The key hints and the prompt each clear the window
 * first and so replace a menu.
 */
#include "shell/status_bar.h"

namespace kelvora::shell {
namespace {

constexpr attribute bar_attribute =
    platform::make_attribute(platform::colour::white, platform::colour::black);
constexpr int item_width = 10;
constexpr position help_line_start{1, 1};

/// The item's number stands in the column before.
constexpr position label_start(int number) {
    // Item 1 has its number in column 1 and its label in column 2; for item 3 they are in columns
    // 21 and 22. A number of two digits would run into its label.
    return {0, item_width * (number - 1) + 2};
}

}  // namespace

void status_bar::drawmenubar(std::span<const menu_item> items) {
    clearstatus();
    for (int number = 1; const menu_item& item : items) {
        windows_.winputsatattr(desk_.statuswin(), {0, label_start(number).col - 1},
                               base::format("%d%s", number, item.label), bar_attribute);
        ++number;
    }
}

void status_bar::drawmenuitem(const menu_item& item, int number, bool highlighted) {
    // Only this label is repainted, so moving the highlight takes a second call that draws the old
    // item without it.
    windows_.winputsatattr(desk_.statuswin(), label_start(number), item.label,
                           highlighted ? highlight_attribute : bar_attribute);
    if (highlighted) {
        windows_.winputsatattr(desk_.statuswin(), help_line_start, item.help, bar_attribute);
    }
}

void status_bar::keyhelp() {
    windows_.winselect(desk_.statuswin());
    clearstatus();
    windows_.winputsat(desk_.statuswin(), {}, with_arrows(messages_, msg::choice_help));
}

void status_bar::statusmsg() {
    clearstatus();
    windows_.winputsat(desk_.statuswin(), {}, messages_[msg::typing_help]);
}

void status_bar::prompt(std::string_view text) {
    clearstatus();
    windows_.winputsatattr(desk_.statuswin(), {}, text, bar_attribute);
}

void status_bar::clearstatus() {
    windows_.winclear(desk_.statuswin());
}

}  // namespace kelvora::shell
