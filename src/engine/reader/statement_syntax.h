#pragma once

#include <span>
#include <string_view>

#include "engine/opcodes.h"
#include "engine/reader/keyword.h"

namespace kelvora::engine {

/// What follows the keyword of a statement. Operands fill `op1`, `op2`, ... in order unless the
/// comment says otherwise.
enum class operand_form {
    nothing,
    one_word,
    two_words,    ///< word , word
    three_words,  ///< and so on
    four_words,
    setting,        ///< = word
    text,           ///< "text", into op2
    graphics_text,  ///< "text"
    file,
    file_and_word,    ///< file , word
    file_and_text,    ///< file , "text"
    two_files,        ///< file , file
    conditions,       ///< premises THEN
    counter,          ///< word = word TO word
    record_query,     ///< premises , file , word, into op2 and op3
    choices_query,    ///< word , premises , file , word
    worksheet_range,  ///< word , range , file
    window,           ///< six words
};

struct statement_syntax {
    keyword key;
    op_code opcode;
    operand_form form = operand_form::nothing;
    /// Appended to the name of the file.
    std::string_view extension;
};

/// Every statement that begins with a keyword.
std::span<const statement_syntax> statement_table();

}  // namespace kelvora::engine
