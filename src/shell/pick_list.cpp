#include "shell/pick_list.h"

#include <span>
#include <vector>

namespace kelvora::shell {
namespace {

constexpr int columns = 2;
constexpr int page_rows = 6;
constexpr int page_size = columns * page_rows;
/// Paging keeps one row in view.
constexpr int page_step = page_size - columns;
constexpr int entry_width = 25;
constexpr std::size_t longest_name_shown = engine::variable_store::max_name_length;
/// An entry holds this much of a name, and the blank that keeps it from its neighbour.
constexpr std::size_t longest_name_in_entry = entry_width - 1;
constexpr position help_start{page_rows + 1, 0};
constexpr attribute entry_attribute =
    platform::make_attribute(platform::colour::white, platform::colour::green);

/// Which entry is current and which is the first on the page, both counted from 0.
struct list_cursor {
    int count = 0;
    int current = 0;
    int first = 0;

    position place_of(int entry) const {
        return {(entry - first) / columns + 1, entry_width * (entry % columns) + 1};
    }

    void follow(keycode pressed) {
        switch (pressed) {
        case key::left:
        case key::right: go_to(current % columns == 0 ? current + 1 : current - 1); break;
        case key::up: go_to(current - columns); break;
        case key::down: go_to(next_row()); break;
        case key::page_down: page_down(); break;
        case key::page_up: page_up(); break;
        default: break;
        }
    }

private:
    static int row_start(int entry) { return entry - entry % columns; }

    /// The entry below, or the last row's only one.
    int next_row() const {
        return current + columns < count ? current + columns : row_start(current) + columns;
    }

    void go_to(int entry) {
        if (entry < 0 || entry >= count) return;
        current = entry;
        first = std::clamp(first, row_start(current) - page_step, row_start(current));
    }

    void page_down() {
        if (count > 0) current += std::min(page_step, row_start(count - 1 - current));
        if (current >= first + page_size) first += page_step;
    }

    void page_up() {
        current = current >= page_step ? current - page_step : current % columns;
        first = row_start(current);
    }
};

/// A long name in the left column is cut, so that a blank keeps it from its neighbour, unless it
/// is the current one: that is shown whole and hides the rest of its row.
void drawnames(std::span<const std::string_view> names, const list_cursor& cursor,
               const popup& window, bool runtimemode) {
    const auto nameat = [&](int n, std::size_t longest) {
        const auto name = n < cursor.count ? names[n].substr(0, longest) : "";
        return runtimemode ? with_blanks_for_underscores(name) : std::string(name);
    };
    for (int n = cursor.first; n < cursor.first + page_size; ++n) {
        const bool ends_row = n % columns == columns - 1;
        std::string entry = nameat(n, ends_row ? longest_name_shown : longest_name_in_entry);
        if (entry.size() < entry_width) entry.resize(entry_width, ' ');
        window.write_at(cursor.place_of(n), entry, entry_attribute);
        if (ends_row) window.clear_rest_of_row();
    }
    const std::string current = nameat(cursor.current, longest_name_shown);
    window.write_at(cursor.place_of(cursor.current), current, highlight_attribute);
    if (current.size() > longest_name_in_entry) window.clear_rest_of_row();
}

std::vector<std::string_view> names_of(name_kind kind, const engine::knowledge_base& kb) {
    std::vector<std::string_view> names;
    if (kind == name_kind::rules) {
        for (const engine::rule& listed : kb.rules()) {
            if (!listed.hidden) names.push_back(listed.name);
        }
    } else {
        for (const engine::variable* listed : kb.variables.in_tree_order()) {
            if (!listed->hidden) names.emplace_back(listed->name);
        }
    }
    return names;
}

}  // namespace

std::optional<std::string_view> pickname(name_kind kind, const engine::knowledge_base& kb,
                                         const popup& window, winlib::keyboard& keys) {
    const std::vector<std::string_view> names = names_of(kind, kb);
    window.write_at(help_start, with_arrows(kb.msgtab, msg::pick_help), popup_attribute);

    for (list_cursor cursor{static_cast<int>(names.size())};;) {
        if (!names.empty()) drawnames(names, cursor, window, kb.options.runtimemode);
        const keycode pressed = keys.kbdget();
        if (pressed == key::enter && !names.empty()) return names[cursor.current];
        if (pressed == key::enter || pressed == key::escape || pressed == key::end) return {};
        cursor.follow(pressed);
    }
}

}  // namespace kelvora::shell
