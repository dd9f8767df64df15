/*
 * Declares the reader that turns the statements of a rule into stmt records. It takes words,
 * quoted texts and file names from the lexer, leaves conditions and assigned values to the premise
 * reader, and finds keywords through an index built once, in the constructor.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reader/premise_reader.h"
#include "engine/reader/statement_syntax.h"

namespace kelvora::engine {

// The kinds differ only in whether ELSE ends the list.
enum class list_kind { conclusions, alternatives };

/// Reads statement lists.
class statement_reader {
public:
    statement_reader(lexer& tokens, knowledge_base& kb, premise_reader& premises)
        : tokens_(tokens), kb_(kb), premises_(premises), keywords_(statement_table(), kb.msgtab) {}

    /// Appends one or more statements to `list`, and returns the token that ended them: ';',
    /// EXPLAIN or, after conclusions, ELSE.
    std::string readstmtlist(list_kind kind, std::vector<stmt>& list);

private:
    std::string readstmt(stmt& s, std::string_view first);
    std::string read_assignment(stmt& s, std::string_view name);
    void read_operands(stmt& s, const statement_syntax& syntax);
    void read_query(stmt& s, std::string_view extension);
    void read_counter(stmt& s);
    void read_worksheet_range(stmt& s, std::string_view extension);
    void read_window(stmt& s);
    void check_operands(const stmt& s) const;
    void check_window_number(word number) const;

    word read_word() { return kb_.variables.intern(tokens_.readword()); }
    word read_text() { return kb_.variables.intern(tokens_.readquoted()); }
    word read_file(std::string_view extension) {
        return kb_.variables.intern(tokens_.readfilename(extension));
    }
    word then_comma(word operand);
    void read_words(std::initializer_list<word*> operands);

    // The three references are borrowed and must outlive the reader. `premises_` has to read from
    // this same lexer, because one statement is read by both in turn.
    lexer& tokens_;
    knowledge_base& kb_;
    premise_reader& premises_;
    keyword_index<statement_syntax> keywords_;
};

}  // namespace kelvora::engine
