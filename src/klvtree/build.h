#pragma once

// Everything in which the two builds of the viewer differ, their display layers aside.

#include <string_view>

#include "platform/geometry.h"

namespace kelvora::klvtree {

struct build {
    std::string_view name;
    /// The pixels over which the overview spreads the levels and the rows.
    int tree_width = 0;
    int tree_height = 0;
    int largest_xscale = 0;
    platform::rect frame;
    platform::point overview_help;
    platform::point detail_help;
    int detail_rows = 0;
    /// The rows that PgUp and PgDn move by, and that the mark covers.
    int page_rows = 0;
    bool hyphens_for_underscores = false;
    bool dumps_layout = false;
    bool shows_failures = false;
};

inline constexpr build cga_build{
    .name = "klvtree",
    .tree_width = 320,
    .tree_height = 186,
    .largest_xscale = 30,
    .frame = {1, 1, 319, 199},
    .overview_help = {5, 192},
    .detail_help = {0, 192},
    .detail_rows = 22,
    .page_rows = 22,
};

inline constexpr build hercules_build{
    .name = "klvtreeh",
    .tree_width = 640,
    .tree_height = 256,
    .largest_xscale = 60,
    .frame = {1, 1, 638, 276},
    .overview_help = {10, 310},
    .detail_help = {10, 310},
    .detail_rows = 24,
    .page_rows = 23,
    .hyphens_for_underscores = true,
    .dumps_layout = true,
    .shows_failures = true,
};

}  // namespace kelvora::klvtree
