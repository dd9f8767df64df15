/*
 * Draws a tree in two ways: whole, as lines and circles placed by the tree's own scale, or as a
 * window of four levels with labels on a fixed grid of character cells. mark_area links the two by
 * working out which part of the whole picture a window covers. Nothing is kept between calls, so
 * the caller passes the window each time.
 */
#include "klvtree/views.h"

#include <algorithm>

namespace kelvora::klvtree {
namespace {

using platform::point;

constexpr std::string_view overview_help = "PGUP,PGDN,ARROWS TO MOVE  SPACE TO ZOOM  ESC TO QUIT";
constexpr std::string_view detail_help = "USE ARROWS, PGUP, PGDN TO MOVE    SPACE TO ZOOM OUT";

constexpr int frame_colour = 1;
constexpr int branch_colour = 3;
constexpr int node_colour = 1;
constexpr int node_radius = 2;

constexpr int detail_colour = 1;
constexpr int cell_size = 8;
constexpr int column_cells = 22;
// Three columns of 22 cells and this one of 12 take 78 of the 80 cells that fit across
// detail_area.
constexpr int last_column_cells = 12;
/// More of a label would only bury the rows below it.
constexpr int longest_label = 200;
constexpr platform::rect detail_area{0, 0, 639, 199};

/// The top left pixel of a label.
point label_point(tree_window window, int row, int level) {
    // The window's first level, h + 1, starts at x = 0, the next at 176 and the fourth at 528.
    return {(level - window.h - 1) * column_cells * cell_size, (row - window.v) * cell_size};
}

/// A line ends halfway up a label's row, `cells` to the right of where the label starts.
point line_end(point label, int cells) {
    // A parent may be in a row outside the window. With window.v at 10, a parent in row 4 gives y
    // = -44, and the clamp ends its line at the top edge of the picture.
    return {std::clamp(label.x + cells * cell_size, detail_area.left, detail_area.right),
            std::clamp(label.y + cell_size / 2, detail_area.top, detail_area.bottom)};
}

void draw_branches(display& screen, const tree_layout& tree, tree_window window, int row) {
    // Level h + 1 is left out because its parents lie to the left of the window.
    for (int level = window.h + 2; level <= window.h + detail_levels; ++level) {
        const std::optional<int> parent = tree.parent(row, level);
        if (!parent) continue;
        screen.graphics().grline(
            line_end(label_point(window, row, level), -1),
            line_end(label_point(window, *parent, level - 1), last_column_cells), detail_colour);
    }
}

void draw_labels(display& screen, const tree_layout& tree, tree_window window, int row) {
    const int last_level = window.h + detail_levels;
    for (int level = window.h + 1; level <= last_level; ++level) {
        const std::optional<std::string_view> text = tree.label(row, level);
        if (!text) continue;
        screen.write(label_point(window, row, level),
                     text->substr(0, level == last_level ? last_column_cells : longest_label));
    }
}

}  // namespace

void drawoverview(display& screen, const tree_layout& tree, const build& variant) {
    graphics_package& graphics = screen.graphics();
    graphics.grbox(variant.frame, frame_colour);
    for (int row = 0; row < tree.nrows(); ++row) {
        for (int level = 2; level <= deepest_level; ++level) {
            const std::optional<int> parent = tree.parent(row, level);
            if (!parent) continue;
            const point node = tree.cell_point(row, level);
            // The line goes first, so that the node's own circle is drawn over its end.
            graphics.grline(node, tree.cell_point(*parent, level - 1), branch_colour);
            graphics.grcircle(node, node_radius, node_colour);
        }
    }
    screen.write(variant.overview_help, overview_help);
}

void drawdetail(display& screen, const tree_layout& tree, const build& variant,
                tree_window window) {
    screen.clear();
    const int end = std::min(window.v + variant.detail_rows, tree.nrows());
    // All the branches come before the first label, so that no line of a later row is drawn across
    // text already written.
    for (int row = window.v; row < end; ++row) draw_branches(screen, tree, window, row);
    for (int row = window.v; row < end; ++row) draw_labels(screen, tree, window, row);
    screen.write(variant.detail_help, detail_help);
}

platform::rect mark_area(const tree_layout& tree, const build& variant, tree_window window) {
    const point corner = tree.cell_point(window.v, window.h + 1);
    // Four levels have three gaps between them, so an xscale of 40 makes the mark 120 pixels wide.
    return {corner.x, corner.y, corner.x + static_cast<int>((detail_levels - 1) * tree.xscale()),
            corner.y + static_cast<int>(variant.page_rows * tree.yscale())};
}

}  // namespace kelvora::klvtree
