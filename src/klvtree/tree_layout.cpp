/*
 * Lays the lines of a trace out on a grid and works out where each label and its parent stand. The
 * constructor puts every line in its own row and then, from the top down, moves each head of a
 * block to the block's middle row, telling its children where it went. After that the grid no
 * longer changes, and the other methods only read it.
 */
#include "klvtree/tree_layout.h"

#include <algorithm>
#include <utility>

#include "base/format.h"

namespace kelvora::klvtree {
namespace {

constexpr platform::point first_cell{8, 4};
constexpr int fewest_rows_to_spread = 70;
constexpr float unspread_yscale = 2;
constexpr int no_parent = -1;

float ratio(int pixels, int steps) {
    return static_cast<float>(pixels) / static_cast<float>(steps);
}

}  // namespace

// The trace is moved into lines_ first, because the initializers after it call nrows() and
// maxlevel(). An empty trace would make maxlevel() 0 and so the divisor of xscale_.
tree_layout::tree_layout(trace lines, const build& variant)
    : lines_(std::move(lines)),
      labelgrid_(nrows()),
      parentgrid_(nrows()),
      movedgrid_(nrows()),
      xscale_(std::min(ratio(variant.tree_width, lines_.maxlevel()),
                       static_cast<float>(variant.largest_xscale))),
      yscale_(nrows() < fewest_rows_to_spread ? unspread_yscale
                                              : ratio(variant.tree_height, nrows())) {
    for (int row = 0; row < nrows(); ++row) labelgrid_[row][lines_.rowlevel[row]] = row;
    // Going down matters: end_of_block looks ahead for labels still in their own rows, and a row
    // whose label has moved away would end the block too early.
    for (int row = 0; row < nrows(); ++row) centre_parent(row);
}

std::optional<std::string_view> tree_layout::label(int row, int level) const {
    const std::optional<int> line = labelgrid_[row][level];
    if (!line) return std::nullopt;
    return lines_.rowtext[*line];
}

platform::point tree_layout::cell_point(int row, int level) const {
    return {static_cast<int>((level - 1) * xscale() + first_cell.x),
            static_cast<int>(row * yscale() + first_cell.y)};
}

std::string tree_layout::dump() const {
    std::string text;
    for (int row = 0; row < nrows(); ++row) {
        for (int level = 1; level <= deepest_level; ++level) {
            if (const auto shown = label(row, level)) {
                // For a line A with one child B, both end up in row 1, which reads "A,-1", a tab,
                // "B,1" and the remaining tabs; row 0 holds only tabs.
                text += base::format("%s,%d", *shown, parent(row, level).value_or(no_parent));
            }
            text += '\t';
        }
        text += '\n';
    }
    return text;
}

/// The level of the row's own label, as long as that has not moved away.
std::optional<int> tree_layout::nodelevel(int row) const {
    for (int level = 1; level <= deepest_level; ++level) {
        if (labelgrid_[row][level] && !movedgrid_[row][level]) return level;
    }
    return std::nullopt;
}

// The first row after `head` whose own label is not deeper than `level`, or nrows().
int tree_layout::end_of_block(int head, int level) const {
    int end = head + 1;
    while (end < nrows() && nodelevel(end) > level) ++end;
    return end;
}

void tree_layout::centre_parent(int row) {
    const std::optional<int> level = nodelevel(row);
    if (!level) return;
    const int end = end_of_block(row, *level);
    // For levels 1, 2, 2, 2 in rows 0 to 3 the end is 4 and the middle 2. The middle equals the
    // row only when nothing deeper follows, so there are no children to update either.
    const int middle = row + (end - row) / 2;
    if (middle == row) return;

    labelgrid_[middle][*level] = std::exchange(labelgrid_[row][*level], std::nullopt);
    // The link to the parent, set when the parent was centred earlier, has to travel with the
    // label.
    parentgrid_[middle][*level] = std::exchange(parentgrid_[row][*level], std::nullopt);
    movedgrid_[middle][*level] = true;
    for (int child = row + 1; child < end; ++child) {
        // Only lines exactly one level deeper are linked; one that skips a level has no parent.
        // The index stays in range, since a line at the deepest level heads no block and has
        // returned above.
        if (labelgrid_[child][*level + 1]) parentgrid_[child][*level + 1] = middle;
    }
}

}  // namespace kelvora::klvtree
