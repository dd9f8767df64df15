#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "klvtree/build.h"
#include "klvtree/trace.h"

namespace kelvora::klvtree {

/// The lines of a trace on a grid of rows and levels. Each keeps its level; one that heads a block
/// of deeper lines moves to the middle row of that block.
class tree_layout {
public:
    /// `lines` must not be empty.
    tree_layout(trace lines, const build& variant);

    int nrows() const { return lines_.nrows(); }
    std::optional<std::string_view> label(int row, int level) const;
    /// The row, one level up, that holds the parent of the label in this cell.
    std::optional<int> parent(int row, int level) const { return parentgrid_[row][level]; }

    /// The pixels per level and per row of the overview.
    double xscale() const { return xscale_; }
    double yscale() const { return yscale_; }
    platform::point cell_point(int row, int level) const;

    /// A line per row and a tab after each level, with "label,parent row" for the cells in use.
    std::string dump() const;

private:
    template <typename Cell>
    using grid = std::vector<std::array<Cell, deepest_level + 1>>;

    std::optional<int> nodelevel(int row) const;
    int end_of_block(int head, int level) const;
    void centre_parent(int row);

    trace lines_;
    grid<std::optional<int>> labelgrid_;
    grid<std::optional<int>> parentgrid_;
    grid<bool> movedgrid_;
    float xscale_;
    float yscale_;
};

}  // namespace kelvora::klvtree
