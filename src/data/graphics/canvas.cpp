/*
 * Both functions repair character cells in a text mode and do nothing in graphics; uncover blanks
 * the cells first, so that the windows redraw over them.
 */
#include "data/graphics/canvas.h"

#include <string>

namespace kelvora::data {

void canvas::blankrows(const platform::box& cells) const {
    if (layer_.in_graphics()) return;
    // A box with a negative column count gives an empty string, not a huge size.
    const std::string blanks(std::max(cells.cols(), 0), ' ');
    for (int row = cells.top; row <= std::min(cells.bottom, platform::whole_screen.bottom); ++row) {
        layer_.write_at({row, cells.left}, blanks);
    }
}

void canvas::uncover(const platform::box& cells) const {
    if (layer_.in_graphics()) return;
    blankrows(cells);
    windows_.reshow(cells);
}

}  // namespace kelvora::data
