/*
 * Reads a spreadsheet file record by record into cells and named ranges, and builds and appends
 * records in the same layout. read_worksheet walks from head to head and passes each body to
 * add_name or add_cell, which drop what they can't use. In the other direction cell_record encodes
 * one cell, and append_records writes such records over the old end record. Writing depends on the
 * end offset that reading found in the same file.
 */
#include "dbase/worksheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "dbase/patch.h"
#include "dbase/read_buffer.h"

namespace kelvora::dbase {
namespace {

using word = std::uint16_t;

constexpr std::size_t head_size = 2 * sizeof(word);
constexpr std::size_t longest_body = std::numeric_limits<word>::max();
constexpr std::size_t address_size = 2 * sizeof(word);
/// A cell's body is a format byte, an address and a value.
constexpr std::size_t address_offset = 1;
constexpr std::size_t value_offset = address_offset + address_size;

constexpr std::int64_t largest_integer = 32767;
constexpr std::uint8_t label_format = 0xFF;
constexpr char left_aligned = '\'';

std::string up_to_nul(std::string_view bytes) {
    return std::string(bytes.substr(0, bytes.find('\0')));
}

// The column is stored ahead of the row, the reverse of cell_address; cell_body writes them in the
// same order.
cell_address address_at(std::string_view body, std::size_t offset) {
    return {.row = base::load_le<word>(body, offset + sizeof(word)),
            .column = base::load_le<word>(body, offset)};
}

std::optional<std::string> cell_text(record_type type, std::string_view value) {
    switch (type) {
    case record_type::integer:
        if (value.size() < sizeof(std::int16_t)) return std::nullopt;
        return std::to_string(base::load_le<std::int16_t>(value));
    case record_type::number:
    case record_type::formula:
        if (value.size() < sizeof(double)) return std::nullopt;
        return base::write_fixed(base::load_le<double>(value));
    // add_cell passes at least one byte, so there is a prefix to skip; a label of only a prefix
    // gives an empty text.
    case record_type::label: return up_to_nul(value.substr(sizeof(left_aligned)));
    default: return std::nullopt;
    }
}

void add_name(worksheet& sheet, std::string_view body) {
    if (body.size() < 2 * address_size) return;
    // The two corners are the last eight bytes and the name has all before them: in a body of 24
    // bytes the name field is 16 long and the addresses start at 16 and 20.
    const std::size_t corners = body.size() - 2 * address_size;
    sheet.names.push_back({.name = up_to_nul(body.substr(0, corners)),
                           .range = cell_range::between(address_at(body, corners),
                                                        address_at(body, corners + address_size)),
                           .cells_before = sheet.cells.size()});
}

void add_cell(worksheet& sheet, record_type type, std::string_view body) {
    if (body.size() <= value_offset) return;
    if (auto text = cell_text(type, body.substr(value_offset))) {
        sheet.cells.push_back({address_at(body, address_offset), type, std::move(*text)});
    }
}

// The length field has 16 bits, so a caller must keep the body within longest_body, or the length
// written would be cut down and a reader would lose its place.
std::string record(record_type type, const std::string& body) {
    return base::le_bytes<word>(static_cast<word>(type)) + base::le_bytes<word>(body.size()) + body;
}

std::string cell_body(std::uint8_t format, cell_address where, const std::string& value) {
    return static_cast<char>(format) + base::le_bytes<word>(where.column) +
           base::le_bytes<word>(where.row) + value;
}

std::optional<double> number_in(std::string_view text) {
    const bool starts_as_number = text.starts_with('-') || text.starts_with('.') ||
                                  (!text.empty() && base::is_digit(text[0]));
    const std::optional<double> number = base::parse_real(text);
    return starts_as_number && number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

cell_range cell_range::between(cell_address a, cell_address b) {
    return {{std::min(a.row, b.row), std::min(a.column, b.column)},
            {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

worksheet read_worksheet(platform::file& source) {
    worksheet sheet;
    read_buffer buffer(source);
    for (std::uint64_t offset = 0;;) {
        const std::string_view head = buffer.view(offset, head_size);
        // A type takes two bytes, of which only the low one counts.
        const record_type type{base::load_le<std::uint8_t>(head)};
        if (head.empty() || type == record_type::end) {
            // Running out of bytes exactly between two records counts as an end too, so records
            // can be appended to a file that has no end record.
            sheet.end = offset;
            return sheet;
        }
        if (head.size() < head_size) return sheet;

        const std::size_t length = base::load_le<word>(head, sizeof(word));
        const std::string_view body = buffer.view(offset + head_size, length);
        if (body.size() < length) return sheet;

        if (type == record_type::name) {
            add_name(sheet, body);
        } else {
            add_cell(sheet, type, body);
        }
        offset += head_size + length;
    }
}

std::vector<cell> latest_cells(std::span<const cell> records) {
    std::vector<cell> cells;
    std::map<cell_address, std::size_t> places;
    for (const cell& next : records) {
        // cells.size() is the index that push_back is about to fill, and it is stored only for a
        // new address. Records for A1, B1 and A1 again give two cells, with the second A1 in place
        // 0.
        const auto [place, is_first] = places.try_emplace(next.address, cells.size());
        if (is_first) {
            cells.push_back(next);
        } else {
            cells[place->second] = next;
        }
    }
    return cells;
}

std::optional<std::string> cell_record(cell_address where, std::string_view text,
                                       std::uint8_t number_format) {
    const std::optional<double> number = number_in(text);
    if (!number) {
        // The prefix and the closing NUL count towards the body with the five bytes before the
        // value, so the longest text that fits has 65528 characters.
        const std::string body =
            cell_body(label_format, where, left_aligned + std::string(text) + '\0');
        if (body.size() > longest_body) return std::nullopt;
        return record(record_type::label, body);
    }
    const std::optional<std::int64_t> whole = base::parse_integer(text);
    // From -32767 to 32767 a whole number takes two bytes; 32768 and -32768 go out as doubles.
    if (whole && std::abs(*whole) <= largest_integer) {
        return record(record_type::integer,
                      cell_body(number_format, where, base::le_bytes<std::int16_t>(*whole)));
    }
    return record(record_type::number,
                  cell_body(number_format, where, base::le_bytes<double>(*number)));
}

void append_records(platform::file& target, const worksheet& sheet, std::string_view records) {
    if (records.empty()) return;
    if (!sheet.end) {
        throw base::fatal_error(
            base::format("Can't write to %s: it is cut short, or not a worksheet", target.name()));
    }
    // The old end record hides the new records until its own four bytes are written, last of all.
    const std::string added = std::string(records) + record(record_type::end, "");
    const std::string_view bytes = added;
    // With one new record of 11 bytes, `added` has 15: the last 11 go to end + 4, and the first 4,
    // the new record's head, replace the old end record's head.
    apply_patches(target, {{*sheet.end + head_size, bytes.substr(head_size)},
                           {*sheet.end, bytes.substr(0, head_size)}});
}

}  // namespace kelvora::dbase
