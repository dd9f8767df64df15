/*
 * Works out which cells a statement means, from a label, a range name or two corners. Reading
 * returns the cells that have contents there; writing returns a rectangle cut to the worksheet's
 * limits, since its cells may not exist yet. Rows and columns count from 0 inside, so `parsecell`
 * takes one off each.
 */
#include "data/files/sheet_range.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/numbers.h"

namespace kelvora::data {
namespace {

using dbase::cell;
using dbase::cell_address;
using dbase::cell_range;

constexpr std::size_t most_letters = 2;
constexpr int alphabet_size = 26;

/// How far the column below a label reaches.
constexpr int last_row_read = 255;
constexpr int last_row_written = 1255;

std::vector<cell>::const_iterator find_label(const std::vector<cell>& cells,
                                             std::string_view text) {
    return std::ranges::find_if(cells, [&](const cell& next) {
        return next.type == dbase::record_type::label && base::nocase_equal(next.text, text);
    });
}

cell_range beyond_label(cell_address label, range_mode mode, int last_row) {
    if (mode == range_mode::column)
        return {{label.row + 1, label.column}, {last_row, label.column}};
    return {{label.row, label.column + 1}, {label.row, dbase::last_column}};
}

/// A name counts from where it stands in the file until it is given again.
std::vector<cell> records_in_named_range(const dbase::worksheet& sheet, std::string_view name) {
    std::vector<cell> records;
    std::optional<cell_range> range;
    auto next_name = sheet.names.begin();
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        // A name with `cells_before` 3 takes effect from `cells[3]` on. The walk never goes back,
        // so the names must be in ascending order of `cells_before`.
        for (; next_name != sheet.names.end() && next_name->cells_before <= i; ++next_name) {
            if (base::nocase_equal(next_name->name, name)) range = next_name->range;
        }
        if (range && range->contains(sheet.cells[i].address)) records.push_back(sheet.cells[i]);
    }
    return records;
}

// New records go at the end of the file, so the last definition is the one in force for them, even
// if no cell follows it.
std::optional<cell_range> last_range_named(const dbase::worksheet& sheet, std::string_view name) {
    std::optional<cell_range> range;
    for (const dbase::named_range& next : sheet.names) {
        if (base::nocase_equal(next.name, name)) range = next.range;
    }
    return range;
}

std::optional<cell_range> within_worksheet(cell_range range) {
    range.last = {std::min(range.last.row, dbase::last_row),
                  std::min(range.last.column, dbase::last_column)};
    // A first cell past the limits falls outside the cut range. Below a label in the last row, for
    // instance, there is nothing to fill.
    return range.contains(range.first) ? std::optional(range) : std::nullopt;
}

}  // namespace

std::optional<cell_address> parsecell(std::string_view name) {
    const std::size_t letters = std::ranges::find_if_not(name, base::is_letter) - name.begin();
    const std::string_view digits = name.substr(letters);
    // A row number too large for an int is capped, and then fails the limit check below instead of
    // wrapping round.
    const int row = base::saturate<int>(base::read_integer(digits));
    if (letters == 0 || letters > most_letters || row < 1) return std::nullopt;
    if (!std::ranges::all_of(digits, base::is_digit)) return std::nullopt;

    int column = 0;
    for (const char letter : name.substr(0, letters)) {
        // Letters act as digits from 1 to 26: IV gives 9 * 26 + 22 = 256, which is column 255
        // counted from 0.
        column = column * alphabet_size + (base::to_upper(letter) - 'A' + 1);
    }
    const cell_address cell{.row = row - 1, .column = column - 1};
    // A worksheet ends at column IV and row 65536.
    if (cell.row > dbase::last_row || cell.column > dbase::last_column) return std::nullopt;
    return cell;
}

std::vector<cell> sheet_range::cells_to_read(const dbase::worksheet& sheet) const {
    // Records are picked by range before the latest are taken, because a name applies only to what
    // follows it.
    if (mode == range_mode::named) return dbase::latest_cells(records_in_named_range(sheet, name));

    std::vector<cell> found = dbase::latest_cells(sheet.cells);
    cell_range range = cells;
    if (mode == range_mode::column || mode == range_mode::row) {
        const auto label = find_label(found, name);
        if (label == found.end()) return {};
        range = beyond_label(label->address, mode, last_row_read);
        // Cells that stand before the label in the file are not read, wherever they lie on the
        // sheet. The label itself stays in the list but is outside the range. `range` must be set
        // first, as the erasure invalidates `label`.
        found.erase(found.begin(), label);
    }
    std::erase_if(found, [&](const cell& next) { return !range.contains(next.address); });
    return found;
}

std::optional<cell_range> sheet_range::cells_to_write(const dbase::worksheet& sheet) const {
    if (mode == range_mode::named) {
        const std::optional<cell_range> range = last_range_named(sheet, name);
        return range ? within_worksheet(*range) : std::nullopt;
    }
    if (mode == range_mode::column || mode == range_mode::row) {
        const std::vector<cell> latest = dbase::latest_cells(sheet.cells);
        const auto label = find_label(latest, name);
        if (label == latest.end()) return std::nullopt;
        return within_worksheet(beyond_label(label->address, mode, last_row_written));
    }
    return within_worksheet(cells);
}

}  // namespace kelvora::data
