#pragma once

#include <memory>
#include <string>
#include <vector>

#include "klvtree/build.h"
#include "platform/file_system.h"

namespace kelvora::klvtree {

inline constexpr int deepest_level = 11;
inline constexpr int most_rows = 599;

/// The lines of a trace file that the tree shows, by row. Levels count from 1.
struct trace {
    std::vector<int> rowlevel;
    std::vector<std::string> rowtext;

    int nrows() const { return static_cast<int>(rowlevel.size()); }
    int maxlevel() const;
};

/// Leaves out the lines below the deepest level. Throws a viewer_error if none or too many remain.
trace read_trace(std::unique_ptr<platform::file> source, const build& variant);

}  // namespace kelvora::klvtree
