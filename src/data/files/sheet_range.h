#pragma once

// The part of a worksheet that a statement names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/worksheet.h"

namespace kelvora::data {

/// One or two letters and a row number from 1, within A1 to IV65536; nothing for any other text.
std::optional<dbase::cell_address> parsecell(std::string_view name);

enum class range_mode {
    column,  ///< below a label
    row,     ///< to the right of a label
    single_cell,
    cell_range,
    named,
};

struct sheet_range {
    range_mode mode = range_mode::cell_range;
    /// The label or the range's name, in the modes that have one. Case does not count.
    std::string name;
    /// In the other modes.
    dbase::cell_range cells;

    /// The cells in it that have contents, in file order.
    std::vector<dbase::cell> cells_to_read(const dbase::worksheet& sheet) const;
    /// The rectangle to fill, as far as a worksheet reaches; nothing when none of it is there.
    std::optional<dbase::cell_range> cells_to_write(const dbase::worksheet& sheet) const;
};

}  // namespace kelvora::data
