#pragma once

// The two pictures of a tree.

#include "klvtree/display.h"
#include "klvtree/tree_layout.h"

namespace kelvora::klvtree {

inline constexpr int detail_levels = 4;

/// The part of the tree that the detail view shows and the overview marks.
struct tree_window {
    /// The levels to the left of it, and the rows above it.
    int h = 0;
    int v = 0;

    bool operator==(const tree_window&) const = default;
};

/// The whole tree without its labels, in a frame, on a blank screen.
void drawoverview(display& screen, const tree_layout& tree, const build& variant);

/// Clears the screen and draws one window of the tree with its labels.
void drawdetail(display& screen, const tree_layout& tree, const build& variant, tree_window window);

/// Where the overview has that window.
platform::rect mark_area(const tree_layout& tree, const build& variant, tree_window window);

}  // namespace kelvora::klvtree
