#include "klve/settings.h"

#include "klve/command_error.h"

namespace kelvora::klve {
namespace {

constexpr std::size_t max_tab_stops = 20;

std::set<int> all_stops(const edit_settings& settings) {
    std::set<int> stops = settings.tabstops;
    if (settings.docmode) stops.insert({settings.leftmargin, settings.rightmargin});
    return stops;
}

}  // namespace

char edit_settings::style_for(char typed) const {
    if (typed == ' ' || typed == code::print_command) return code::no_style;
    if (boldon) return ulineon ? code::bold_underline : code::bold;
    return ulineon ? code::underline : code::no_style;
}

void edit_settings::tabset(int column) {
    if (tabstops.erase(column) > 0) return;
    if (tabstops.size() == max_tab_stops) throw command_error("Too many tab stops.");
    tabstops.insert(column);
}

int edit_settings::nexttab(int column) const {
    const std::set<int> stops = all_stops(*this);
    const auto next = stops.upper_bound(column);
    return next == stops.end() ? column : *next;
}

int edit_settings::prevtab(int column) const {
    const std::set<int> stops = all_stops(*this);
    const auto next = stops.lower_bound(column);
    return next == stops.begin() ? 0 : *std::prev(next);
}

}  // namespace kelvora::klve
