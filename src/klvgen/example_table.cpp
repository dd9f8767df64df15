/*
 * Collects attribute names and example rows by position and refuses a table that outgrows its
 * limits. Names and cells go through the same cleaning, so both come out in the form that a rule
 * uses. A row has to be added before its cells are stored, while names and cells may come in any
 * column order.
 */
#include "klvgen/example_table.h"

#include <algorithm>
#include <unordered_set>

#include "base/ascii.h"
#include "base/format.h"
#include "base/text.h"
#include "klvgen/failure.h"

namespace kelvora::klvgen {
namespace {

constexpr char dont_care = '*';

// Trims before it cuts, so blanks in front do not use up the length: "  red wine " gives
// "red_wine".
std::string without_blanks(std::string_view text) {
    std::string word(base::trim(text, " ").substr(0, longest_cell));
    std::ranges::replace(word, ' ', '_');
    return word;
}

// Fills a gap with empty texts: column 3 of an empty vector makes four entries. The reference
// holds until the vector next grows.
std::string& column(std::vector<std::string>& texts, std::size_t col) {
    if (col >= texts.size()) texts.resize(col + 1);
    return texts[col];
}

}  // namespace

void example_table::name_attribute(std::size_t col, std::string_view text) {
    if (col >= most_attributes) {
        throw failure(exit_status::too_many_attributes,
                      base::format("a table can have at most %d attributes", most_attributes),
                      location());
    }
    column(attrname_, col) = without_blanks(text);
}

void example_table::add_example(std::int64_t place, std::size_t cell_count) {
    if (examples_.size() == most_examples) {
        throw failure(exit_status::too_many_examples,
                      base::format("a table can have at most %d examples", most_examples),
                      location(place));
    }
    examples_.push_back({std::vector<std::string>(cell_count), place});
}

void example_table::storecell(std::string_view text, std::size_t row, std::size_t col) {
    const std::string value = without_blanks(text);
    // at() throws for a row that has not been added.
    column(examples_.at(row).cells, col) = value.starts_with(dont_care) ? "" : value;
}

// The views point into the cells, so they last only until the examples change. Red, red, Blue
// gives Red, Blue.
std::vector<std::string_view> example_table::attrvalue(std::size_t col) const {
    std::vector<std::string_view> values;
    std::unordered_set<std::string_view, base::nocase_hash, base::nocase_equal_to> seen;
    for (const example& row : examples_) {
        if (col >= row.cells.size() || row.cells[col].empty()) continue;
        if (seen.insert(row.cells[col]).second) values.emplace_back(row.cells[col]);
    }
    return values;
}

}  // namespace kelvora::klvgen
