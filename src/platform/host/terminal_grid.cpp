/*
 * Finds the pixels that a mouse position on the terminal stands for, trying the picture's labels
 * before the row and column tables.
 */
#include "platform/host/terminal_grid.h"

#include <algorithm>

namespace kelvora::platform {

rect terminal_layout::pixels_at(position where) const {
    const auto text = label_pixels.find({where.row, where.col});
    if (text != label_pixels.end()) return text->second;

    const auto nearest = [](const std::vector<extent>& extents, int index) {
        if (extents.empty()) return extent{};
        // Index -1 gives the first extent, and one past the end the last.
        return extents[std::clamp(index, 0, static_cast<int>(extents.size()) - 1)];
    };
    const extent across = nearest(col_pixels, where.col);
    const extent down = nearest(row_pixels, where.row);
    return {across.first, down.first, across.last, down.last};
}

}  // namespace kelvora::platform
