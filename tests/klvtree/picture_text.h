#pragma once

#include <string>

#include "platform/pixel_screen.h"

namespace kelvora::klvtree {

/// The colours of an area as digits, with '.' for 0 and a blank between rows.
inline std::string colours_in(const platform::pixel_screen& screen, platform::rect area) {
    std::string text;
    for (int y = area.top; y <= area.bottom; ++y) {
        if (y > area.top) text += ' ';
        for (int x = area.left; x <= area.right; ++x) text += ".123"[screen.at({x, y})];
    }
    return text;
}

/// The labels whose top is at `y`, each in its own column, with blanks between.
inline std::string labels_at(const platform::pixel_screen& screen, int y) {
    std::string text;
    for (const auto& [place, each] : screen.labels()) {
        if (each.area.top != y) continue;
        text.resize(each.area.left / each.area.width(), ' ');
        text += static_cast<char>(each.ch);
    }
    return text;
}

}  // namespace kelvora::klvtree
