/*
 * Three readers fill an example_table from a text, a worksheet or a database file. Each stores the
 * names by column, then adds a row for an example and stores its cells. They differ in how a row
 * gets its width: in a text it grows with each token, in a worksheet it starts with one cell for
 * each name, and in a database it has one for each field. What the cells mean is not judged here
 * but in check_table.
 */
#include "klvgen/readers.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/ascii.h"
#include "base/format.h"
#include "base/text.h"
#include "dbase/dbslot.h"
#include "dbase/worksheet.h"
#include "klvgen/failure.h"
#include "platform/text_stream.h"

namespace kelvora::klvgen {
namespace {

constexpr std::string_view separators = " ,\t\a\r\n\x1A";
constexpr std::string_view name_punctuation = ".-_!@#$%^&*?|[]";

constexpr int names_row = 0;
constexpr int first_example_row = 2;

bool is_name_character(char c) {
    return base::is_letter_or_digit(c) || name_punctuation.find(c) != std::string_view::npos;
}

/// Splits a text table into names and other single characters. A NUL ends the text.
class tokenizer {
public:
    /// A UTF-8 byte-order mark in front of the text is passed over.
    explicit tokenizer(std::unique_ptr<platform::file> input)
        : file_(input->name()), text_(std::move(input)) {
        text_.pass_byte_order_mark();
    }

    std::optional<std::string> next() {
        // The view leaves out the literal's closing NUL, so the '\0' that peek gives at the end of
        // the text stops this loop.
        while (separators.find(peek()) != std::string_view::npos) {
            if (take() == '\n') ++line_;
        }
        if (peek() == '\0') return std::nullopt;

        // A character that cannot be in a name is a token by itself: "a=b" gives "a", "=" and "b",
        // and so three cells.
        std::string token(1, take());
        while (is_name_character(token.front()) && is_name_character(peek())) {
            token += take();
            // Tested after the character is added, so 41 characters pass and the 42nd fails.
            if (token.size() > longest_cell) fail_too_long(token);
        }
        return token;
    }

    /// The line of the last token, counted from 1.
    std::int64_t line() const { return line_; }

private:
    // The end of the input and a NUL in it look the same to the callers.
    char peek() { return text_.peek().value_or('\0'); }
    char take() { return text_.get().value_or('\0'); }

    [[noreturn]] void fail_too_long(std::string_view token) const {
        throw failure(exit_status::text_too_long,
                      base::format("\"%s\" is longer than %d characters", token, longest_cell),
                      {file_, line_});
    }

    std::string file_;
    platform::text_reader text_;
    std::int64_t line_ = 1;
};

bool is_blank(const dbase::cell& cell) {
    return cell.type == dbase::record_type::formula || base::trim(cell.text, " ").empty();
}

}  // namespace

example_table readtext(std::unique_ptr<platform::file> input) {
    example_table table(input->name());
    tokenizer tokens(std::move(input));
    while (const std::optional<std::string> token = tokens.next()) {
        if (tokens.line() == 1) {
            table.name_attribute(table.attrcount(), *token);
            continue;
        }
        // The place of the last example tells whether this token opens a new line. Lines without
        // tokens thus add no example.
        if (table.examples().empty() || table.examples().back().place != tokens.line()) {
            table.add_example(tokens.line(), 0);
        }
        // The present cell count is the next free column. A "*" is stored as an empty cell and
        // still takes up its column.
        table.storecell(*token, table.rowcount() - 1, table.examples().back().cells.size());
    }
    return table;
}

example_table readsheet(std::unique_ptr<platform::file> input) {
    std::vector<dbase::cell> cells = dbase::latest_cells(dbase::read_worksheet(*input).cells);
    std::erase_if(cells, is_blank);
    // add_example below sizes a row by the names stored so far, so the names have to come before
    // the examples.
    std::ranges::sort(cells, {}, &dbase::cell::address);

    example_table table(input->name());
    for (const dbase::cell& cell : cells) {
        const auto [sheet_row, col] = cell.address;
        if (sheet_row == names_row) table.name_attribute(col, cell.text);
        if (sheet_row < first_example_row || col > dbase::last_column) continue;

        const std::size_t row = sheet_row - first_example_row;
        // Sheet rows that were skipped become empty examples, which keeps index and sheet row in
        // step. Sheet row 4 is index 2, and its place is 2 + 2 + 1 = 5, counted from 1.
        while (table.rowcount() <= row) {
            table.add_example(table.rowcount() + first_example_row + 1, table.attrcount());
        }
        table.storecell(cell.text, row, col);
    }
    return table;
}

example_table readdbf(std::unique_ptr<platform::file> input) {
    // The name is copied first because the file is moved away on the next line.
    const std::string name = input->name();
    dbase::dbslot file(name, std::move(input));
    const std::span<const dbase::field> fields = file.fields();

    example_table table(name);
    for (const dbase::field& field : fields) table.name_attribute(table.attrcount(), field.name);
    while (const std::optional<std::string_view> record = file.dbnextrec()) {
        table.add_example(file.recno(), fields.size());
        for (std::size_t col = 0; col < fields.size(); ++col) {
            table.storecell(dbase::trimfield(fields[col].bytes_in(*record)), table.rowcount() - 1,
                            col);
        }
    }
    return table;
}

}  // namespace kelvora::klvgen
