#pragma once

#include <span>
#include <string_view>

namespace kelvora::klvgen {

/// The words with which klv, with its own message file, begins a statement. In a conclusion,
/// klv reads a name that is one of them, in any case, as that statement and not as an assignment.
std::span<const std::string_view> statement_words();

bool is_statement_word(std::string_view name);

}  // namespace kelvora::klvgen
