/*
 * Puts text and a four-cornered mark on the Hercules screen through the graphics package. Showing
 * the mark saves the pixels under its corner blocks and lights them; hiding it writes the saved
 * pixels back. There is one set of saved pixels, so the two calls go in pairs with the same area.
 */
#include "klvtree/hercules_display.h"

namespace kelvora::klvtree {
namespace {

using platform::point;
using platform::rect;

constexpr int mark_colour = 1;

// The order ties each corner to its entry in saved_, so showing and hiding must share it.
std::array<point, 4> corners_of(const rect& area) {
    return {{{area.left, area.top},
             {area.right, area.top},
             {area.left, area.bottom},
             {area.right, area.bottom}}};
}

}  // namespace

void hercules_display::write(point where, std::string_view text) {
    hercules_.move_cursor(where);
    hercules_.hercputs(text);
}

void hercules_display::showmark(rect area) {
    const auto corners = corners_of(area);
    for (std::size_t i = 0; i < corners.size(); ++i) savecorner(saved_[i], corners[i]);
}

void hercules_display::hidemark(rect area) {
    const auto corners = corners_of(area);
    for (std::size_t i = 0; i < corners.size(); ++i) restcorner(saved_[i], corners[i]);
}

void hercules_display::savecorner(saved_block& saved, point corner) {
    for (int x = 0; x < block_size; ++x) {
        for (int y = 0; y < block_size; ++y) {
            const point pixel{corner.x + x, corner.y + y};
            // Off the screen hercpoint gives nothing; the 0 kept instead is never drawn, since
            // hercpset ignores such a pixel too.
            saved[x][y] = hercules_.hercpoint(pixel).value_or(0);
            hercules_.hercpset(pixel, mark_colour);
        }
    }
}

void hercules_display::restcorner(const saved_block& saved, point corner) {
    for (int x = 0; x < block_size; ++x) {
        for (int y = 0; y < block_size; ++y) {
            hercules_.hercpset({corner.x + x, corner.y + y}, saved[x][y]);
        }
    }
}

}  // namespace kelvora::klvtree
