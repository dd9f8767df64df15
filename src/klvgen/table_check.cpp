/*
 * Decides whether a table can become a rule base. Names are checked first, because the checks of
 * the rows look names up by column. Each row then goes through fault_of, whose first fault ends
 * the run with a failure, and a row that passes may still earn a warning for being short. The
 * order of the tests in fault_of matters, since later ones index cells and names that earlier ones
 * have made sure of.
 */
#include "klvgen/table_check.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/ascii.h"
#include "base/format.h"
#include "klvgen/failure.h"
#include "klvgen/statement_words.h"
#include "klvgen/unknown_word.h"

namespace kelvora::klvgen {
namespace {

// Shorter than longest_cell, so a cell of 40 or 41 characters can be stored and is then refused
// here.
constexpr std::size_t longest_word = 39;
constexpr std::string_view word_punctuation = "-_@#$%^&*?|[]\\";

/// Whether klv reads the text as a single word.
bool is_word(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A point counts only in front of a digit: "3.5" and ".5" are words, "3." and "a.b" are
        // not.
        const bool is_decimal_point =
            c == '.' && i + 1 < text.size() && base::is_digit(text[i + 1]);
        // This set is not the one that splits a text table. "wow!" is read there as one cell but
        // is refused here for its '!'.
        const bool is_punctuation = word_punctuation.find(c) != std::string_view::npos;
        if (!base::is_letter_or_digit(c) && !is_punctuation && !is_decimal_point) return false;
    }
    return !text.empty() && text.size() <= longest_word;
}

/// A cell may hold any byte, and a message is one line for a terminal. A byte that could not be
/// shown is written as its value, so that the user can find it.
std::string quoted(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        if (base::is_printable(c)) {
            shown += c;
        } else {
            // The mask keeps a negative char from being widened into a longer number. Byte 0x1F is
            // shown as <1Fh>.
            shown += base::format("<%sh>", base::to_upper(base::format("%02x", c & 0xFF)));
        }
    }
    return shown + '"';
}

std::string not_a_word(const std::string& text) {
    return base::format("%s, which is not one word (up to %d letters, digits and %s)", quoted(text),
                        longest_word, word_punctuation);
}

// Gives both counts: the example from 1, and the rule from 0 as the rule base numbers it.
std::string example_name(std::size_t row) {
    return base::format("example %d (RULE %d)", row + 1, row);
}

void check_names(const example_table& table) {
    if (table.attrcount() == 0) {
        throw failure(exit_status::failed, "the table does not begin with its attributes' names",
                      table.location());
    }
    for (std::size_t col = 0; col < table.attrcount(); ++col) {
        const std::string& name = table.attrname()[col];
        if (is_word(name)) continue;
        // A worksheet can leave a gap between its names, which is stored as an empty one and
        // reported by its column.
        const std::string fault = name.empty() ? "has no name" : "is named " + not_a_word(name);
        throw failure(exit_status::failed, base::format("attribute %d %s", col + 1, fault),
                      table.location());
    }
}

/// In a text table, separators side by side count as one, so an example that leaves a cell empty
/// concludes a value of an attribute that is not the goal.
std::optional<std::string> shortage(const example_table& table, const example& row) {
    // Extra cells are no shortage; fault_of refuses them.
    if (row.cells.size() >= table.attrcount()) return std::nullopt;
    return base::format("has %d cells for %d attributes", row.cells.size(), table.attrcount());
}

std::string concluded_attribute(const example_table& table, const example& row) {
    // The row must have at least one cell and no more than there are attributes. fault_of tests
    // the upper limit before it comes here.
    return table.attrname()[row.cells.size() - 1];
}

std::string conclusion(const example_table& table, const example& row) {
    return concluded_attribute(table, row) + '=' + row.cells.back();
}

/// klv would read the condition as a test for no value, and an answer of that word would not meet
/// it.
std::optional<std::string> unknown_condition(const example_table& table, const example& row) {
    // Stops before the last cell, because the conclusion may be this word.
    for (std::size_t col = 0; col + 1 < row.cells.size(); ++col) {
        const std::string& cell = row.cells[col];
        if (!is_unknown_word(cell)) continue;
        const std::string& name = table.attrname()[col];
        return base::format(
            "tests %s=%s in column %d, but klv reads %s there as \"%s has no value\"", name, cell,
            col + 1, cell, name);
    }
    return std::nullopt;
}

std::optional<std::string> fault_of(const example_table& table, const example& row) {
    const std::vector<std::string>& cells = row.cells;
    for (const std::string& cell : cells) {
        if (!cell.empty() && !is_word(cell)) return "holds " + not_a_word(cell);
    }
    // Has to come before the tests that look up a name for each cell, as a surplus cell has none.
    if (cells.size() > table.attrcount()) {
        return base::format("has more cells than the %d attributes", table.attrcount());
    }
    if (cells.back().empty()) return "has no conclusion";
    // With a single cell the range is empty and all_of is true, so a row of just a conclusion is
    // refused too.
    if (std::all_of(cells.begin(), cells.end() - 1,
                    [](const auto& cell) { return cell.empty(); })) {
        return "has no condition";
    }
    if (auto found = unknown_condition(table, row)) return found;
    // A short row often ends up here by shifting its conclusion. With the attributes Colour,
    // Count, Buy, the row "red 3" concludes Count=3, and the message adds that it has 2 cells for
    // 3 attributes.
    if (const std::string name = concluded_attribute(table, row); is_statement_word(name)) {
        const auto short_by = shortage(table, row);
        return base::format("concludes %s, but klv reads %s as a statement%s",
                            conclusion(table, row), name,
                            short_by ? " (it " + *short_by + ")" : "");
    }
    return std::nullopt;
}

// Called only for a row that fault_of has passed, so the conclusion that it quotes exists and has
// a name.
std::optional<warning> short_row_warning(const example_table& table, std::size_t row) {
    const example& checked = table.examples()[row];
    const auto short_by = shortage(table, checked);
    if (!short_by) return std::nullopt;
    return warning{table.location(checked.place),
                   base::format("%s %s and concludes %s; write \"*\" for an empty cell",
                                example_name(row), *short_by, conclusion(table, checked))};
}

}  // namespace

std::vector<warning> check_table(const example_table& table) {
    check_names(table);
    std::vector<warning> warnings;
    for (std::size_t row = 0; row < table.rowcount(); ++row) {
        const example& checked = table.examples()[row];
        // A fault in a later row discards the warnings gathered so far, since they are returned
        // only when every row passes.
        if (const auto fault = fault_of(table, checked)) {
            throw failure(exit_status::failed, base::format("%s %s", example_name(row), *fault),
                          table.location(checked.place));
        }
        if (auto found = short_row_warning(table, row)) warnings.push_back(std::move(*found));
    }
    return warnings;
}

}  // namespace kelvora::klvgen
