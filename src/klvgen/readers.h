#pragma once

// The three kinds of file that hold an example table.

#include <memory>

#include "klvgen/example_table.h"
#include "platform/file_system.h"

namespace kelvora::klvgen {

/// The names on the first line, then an example on each line that is not empty. Blanks, tabs and
/// commas separate the cells, and several side by side count as one. A UTF-8 byte-order mark at
/// the start is passed over.
example_table readtext(std::unique_ptr<platform::file> input);

/// The names in the first row, then a row to underline them, then an example in each row. Formula
/// cells count as blank.
example_table readsheet(std::unique_ptr<platform::file> input);

/// The fields are the attributes, and each record that is not deleted is an example.
example_table readdbf(std::unique_ptr<platform::file> input);

}  // namespace kelvora::klvgen
