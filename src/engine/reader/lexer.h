#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/message_table.h"

namespace kelvora::engine {

/// Reads the tokens of a rule base. A token is a word of up to 39 characters, or any other single
/// character that is not blank. A '!' begins a comment that runs to the end of its line. Every
/// mistake is thrown as a syntax_error.
class lexer {
public:
    /// The tag of the errors that have none of their own.
    static constexpr std::string_view no_tag = "none";

    /// A UTF-8 byte-order mark in front of the text is passed over.
    lexer(std::string_view text, std::string_view file_name, const message_table& msgtab);

    /// The first token of a declaration; nothing at the end of the text.
    std::optional<std::string> read_declaration_word();
    /// The end of the text reads as a token that nothing accepts, so that the caller can say what
    /// is missing. After a quoted text or a file name it is an error in itself.
    std::string readword();
    /// Reads tokens until they have spelt `expected`. What the last one has over is dropped.
    void expecttok(std::string_view expected);

    /// The first item of a list whose items are separated by ',' and which ends with ':' or ';'.
    std::string read_first_item();
    /// The next item of that list; nothing at its end.
    std::optional<std::string> readlistitem();

    /// A text in double quotes, with a carriage return for each line break.
    std::string readquoted();
    /// A word, which may have a drive in front, with `extension` appended.
    std::string readfilename(std::string_view extension);
    /// After the token "(": everything up to the matching ')', with both parentheses.
    std::string read_parenthesised();

    /// The line of the last character read that is not blank.
    std::uint32_t errline() const { return errline_; }

    [[noreturn]] void kberror(std::string_view tag, const std::string& text) const;
    /// For an error whose text and tag are in the message file.
    [[noreturn]] void kberror(msg text) const;
    [[noreturn]] void report_expected(std::string_view expected) const;

private:
    static constexpr int no_character = -1;

    int next_byte();
    int counted(int c);
    int kbgetc();
    int kbgetcraw();
    int skip_blanks();
    bool iswordch(int c);
    std::string_view take_plain_run();
    std::string read_token(int first);

    std::string_view text_;
    std::string_view file_name_;
    const message_table& msgtab_;
    std::size_t position_ = 0;
    int kbpushback_ = no_character;
    std::uint32_t kbline_ = 1;
    std::uint32_t errline_ = 1;
    bool end_is_error_ = false;
};

}  // namespace kelvora::engine
