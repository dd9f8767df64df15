#pragma once

// Worksheet files: a run of records, each a type, a length and a body, up to an end record.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kelvora::dbase {

/// Column IV.
inline constexpr int last_column = 255;
/// The highest row that a record can state.
inline constexpr int last_row = 0xFFFF;

/// Counted from 0, and ordered row by row.
struct cell_address {
    int row = 0;
    int column = 0;

    bool operator==(const cell_address&) const = default;
    std::strong_ordering operator<=>(const cell_address& other) const {
        return row == other.row ? column <=> other.column : row <=> other.row;
    }
};

/// A rectangle of cells, both corners included.
struct cell_range {
    cell_address first;
    cell_address last;

    /// The rectangle that has these two opposite corners.
    static cell_range between(cell_address a, cell_address b);

    bool contains(cell_address where) const {
        return where.row >= first.row && where.row <= last.row && where.column >= first.column &&
               where.column <= last.column;
    }
};

enum class record_type : std::uint8_t {
    end = 1,
    name = 11,
    integer = 13,
    number = 14,
    label = 15,
    formula = 16,
};

struct cell {
    cell_address address;
    record_type type = record_type::label;
    /// A label without its prefix, an integer, or a number or a formula's result with six decimals.
    std::string text;
};

struct named_range {
    std::string name;
    cell_range range;
    /// How many cell records stand before it in the file.
    std::size_t cells_before = 0;
};

struct worksheet {
    /// Both in file order. A cell that was written over has several records.
    std::vector<cell> cells;
    std::vector<named_range> names;
    /// Where the end record is or belongs; nothing when the file stops in the middle of a record.
    std::optional<std::uint64_t> end;
};

/// Records of other types, and those too short for their type, are passed over.
worksheet read_worksheet(platform::file& source);

/// Each cell once: in the place of its first record, with the contents of its last.
std::vector<cell> latest_cells(std::span<const cell> records);

/// The record of a cell that holds `text`: an integer or a number, shown as `number_format` says,
/// if the text is wholly one, and else a label. Nothing when the text is too long for any record.
std::optional<std::string> cell_record(cell_address where, std::string_view text,
                                       std::uint8_t number_format);

/// Adds records before the end record of `sheet`, which was read from `target`. A failure is a
/// fatal error that names the file and leaves it as it was.
void append_records(platform::file& target, const worksheet& sheet, std::string_view records);

}  // namespace kelvora::dbase
