/*
 * Reduces a pixel screen to a string or a rectangle by walking its labels or its pixels.
 */
#include "support/picture_text.h"

namespace kelvora::test {

std::string picture_row(const platform::pixel_screen& screen, int row) {
    std::string text;
    for (const auto& [place, label] : screen.labels()) {
        if (label.area.top / screen.mode().cell_height != row) continue;
        // A label at x = 24 in cells 8 wide brings the text to length 3. Labels must come from
        // left to right, since a smaller column would cut the text.
        text.resize(label.area.left / screen.mode().cell_width, ' ');
        text += static_cast<char>(label.ch);
    }
    return text;
}

std::optional<platform::rect> painted_area(const platform::pixel_screen& screen) {
    std::optional<platform::rect> area;
    for (int y = 0; y < screen.mode().height; ++y) {
        for (int x = 0; x < screen.mode().width; ++x) {
            if (screen.at({x, y}) == platform::colour::black) continue;
            const platform::rect old = area.value_or(platform::rect{x, y, x, y});
            // Rows are scanned downwards, so the top stays as first found and the bottom is the
            // current row.
            area = platform::rect{std::min(old.left, x), old.top, std::max(old.right, x), y};
        }
    }
    return area;
}

}  // namespace kelvora::test
