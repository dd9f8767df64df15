#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace kelvora::klvgen {

inline constexpr std::size_t most_attributes = 21;
inline constexpr std::size_t most_examples = 599;
inline constexpr std::size_t longest_cell = 41;

struct example {
    /// A value for each column, empty where it does not matter. The last one is the conclusion and
    /// the others are the conditions.
    std::vector<std::string> cells;
    /// Its line, row or record in the table's file, counted from 1.
    std::int64_t place = 0;
};

/// Named attributes, the last of which is the goal, and examples of their values. Texts are stored
/// as a rule base writes them: without blanks around them, and with '_' for each one inside.
class example_table {
public:
    explicit example_table(std::string file) : file_(std::move(file)) {}

    /// Both throw a failure when the table is full.
    void name_attribute(std::size_t col, std::string_view text);
    void add_example(std::int64_t place, std::size_t cell_count);

    /// Stores a cell of an example that has been added. A text that begins with '*' says that the
    /// value does not matter.
    void storecell(std::string_view text, std::size_t row, std::size_t col);

    const std::vector<std::string>& attrname() const { return attrname_; }
    std::size_t attrcount() const { return attrname_.size(); }
    const std::vector<example>& examples() const { return examples_; }
    std::size_t rowcount() const { return examples_.size(); }

    /// The values of an attribute that differ by more than case, each as and where it was first
    /// met.
    std::vector<std::string_view> attrvalue(std::size_t col) const;

    base::source_location location(std::int64_t place = 0) const { return {file_, place}; }

private:
    std::string file_;
    std::vector<std::string> attrname_;
    std::vector<example> examples_;
};

}  // namespace kelvora::klvgen
