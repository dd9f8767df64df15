/*
 * Moves values between the cells of a worksheet and the variables of the knowledge base. Reading
 * and writing both turn the operands into a `sheet_range` first, and do nothing when the variable
 * that should name it has no value. Several cells become elements numbered from 1, while a single
 * cell uses the plain name. `wformat` sets the number format that later writes give their cells.
 */
#include "data/files/worksheet_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/ascii.h"
#include "base/errors.h"
#include "base/format.h"

namespace kelvora::data {
namespace {

using engine::msg;
using engine::worksheet_operands;

constexpr int fixed_format = 0x80;
constexpr int scientific_format = 0x90;
constexpr int currency_format = 0xA0;
// The decimals fill the low four bits of the format; 16 of them would turn fixed into scientific.
constexpr int most_decimals = 15;

constexpr std::array<std::pair<msg, range_mode>, 3> mode_words{{
    {msg::column_word, range_mode::column},
    {msg::row_word, range_mode::row},
    {msg::range_word, range_mode::named},
}};

std::string wkselem(const std::string& name, range_mode mode, int number) {
    return mode == range_mode::single_cell ? name : base::format("%s[%d]", name, number);
}

}  // namespace

void worksheet_files::wksread(const worksheet_operands& operands) {
    const std::optional<sheet_range> range = range_of(operands);
    if (!range) return;

    // The file object is gone at the end of this statement, before any assignment below can set
    // off rules.
    const dbase::worksheet sheet = dbase::read_worksheet(*open(operands.file));
    int number = 0;
    for (const dbase::cell& cell : range->cells_to_read(sheet)) {
        // Numbers count the cells found, not positions, so an empty cell leaves no gap: B2 and B4
        // with nothing between them become elements 1 and 2.
        inference_.assignval(wkselem(operands.name, range->mode, ++number), cell.text);
        if (range->mode == range_mode::single_cell) report_type(cell.type);
    }
}

void worksheet_files::wkswrite(const worksheet_operands& operands) {
    const std::optional<sheet_range> range = range_of(operands);
    if (!range) return;

    const std::unique_ptr<platform::file> file = opener_.reopen_for_update(*open(operands.file));
    const dbase::worksheet sheet = dbase::read_worksheet(*file);
    if (const std::optional<dbase::cell_range> cells = range->cells_to_write(sheet)) {
        // All records are made before any is written, so a value too long for its cell stops the
        // statement before anything is appended.
        dbase::append_records(*file, sheet, records_for(operands, range->mode, *cells));
    }
}

void worksheet_files::wformat(std::string_view style, int decimals) {
    int format = fixed_format;
    if (base::nocase_equal(style, "sci")) format = scientific_format;
    if (base::nocase_equal(style, "curr")) format = currency_format;
    // Style sci with 2 decimals gives 0x92. A style that is neither sci nor curr is fixed.
    wkformat_ = format + std::clamp(decimals, 0, most_decimals);
}

std::optional<sheet_range> worksheet_files::range_of(const worksheet_operands& operands) const {
    const auto word = std::ranges::find_if(
        mode_words, [&](const auto& entry) { return kb_.msgtab.is(operands.first, entry.first); });
    if (word == mode_words.end()) return range_between_cells(operands);

    const std::size_t bracket = operands.last.find(')');
    // An operand such as region) names the variable that holds the label or range name; without a
    // bracket the operand is that name itself.
    if (bracket == std::string::npos) return sheet_range{word->second, operands.last};
    const engine::valnode* name = kb_.variables.first_value(operands.last.substr(0, bracket));
    if (!name) return std::nullopt;
    return sheet_range{word->second, name->text()};
}

sheet_range worksheet_files::range_between_cells(const worksheet_operands& operands) const {
    const auto corner = [&](std::string_view name, msg complaint) {
        const std::optional<dbase::cell_address> address = parsecell(name);
        if (!address) throw base::fatal_error(kb_.msgtab.format(complaint, operands.file));
        return *address;
    };
    const dbase::cell_address first = corner(operands.first, msg::first_cell_bad);
    const dbase::cell_address last = corner(operands.last, msg::last_cell_bad);
    // The texts are compared, not the addresses: a1 and A1 make a single cell, but A1 and A01 a
    // range of one, whose value is element 1.
    const bool is_single = base::nocase_equal(operands.first, operands.last);
    return {.mode = is_single ? range_mode::single_cell : range_mode::cell_range,
            .cells = dbase::cell_range::between(first, last)};
}

std::unique_ptr<platform::file> worksheet_files::open(std::string_view file) const {
    auto found = opener_.openkind(file, dbase::file_kind::worksheet);
    if (!found) throw base::fatal_error(kb_.msgtab.format(msg::worksheet_not_opened, file));
    return found;
}

std::string worksheet_files::records_for(const worksheet_operands& operands, range_mode mode,
                                         dbase::cell_range cells) const {
    std::string records;
    int number = 0;
    for (int row = cells.first.row; row <= cells.last.row; ++row) {
        for (int column = cells.first.column; column <= cells.last.column; ++column) {
            const std::string element = wkselem(operands.name, mode, ++number);
            const engine::valnode* value = kb_.variables.first_value(element);
            // Elements are taken row by row: for B2 to C3, element 3 is B3. If it has no value, B3
            // and C3 stay as they are, even if element 4 has one, and the first two are still
            // written.
            if (!value) return records;

            const auto record = dbase::cell_record({row, column}, value->text(), wkformat_);
            if (!record) {
                throw base::fatal_error(base::format("Can't write to %s: %s is too long for a cell",
                                                     operands.file, element));
            }
            records += *record;
        }
    }
    return records;
}

// Assigns only the variable that belongs to the cell's type. Every type but integer and label
// counts as a number.
void worksheet_files::report_type(dbase::record_type type) {
    const auto report = [&](msg variable, msg value) {
        inference_.assignval(kb_.msgtab[variable], kb_.msgtab[value]);
    };
    switch (type) {
    case dbase::record_type::integer: return report(msg::integer_cell_variable, msg::integer_cell);
    case dbase::record_type::label: return report(msg::label_cell_variable, msg::label_cell);
    default: return report(msg::number_cell_variable, msg::number_cell);
    }
}

}  // namespace kelvora::data
