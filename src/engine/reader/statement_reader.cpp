/*
 * Reads a list of statements into stmt records. The first word of a statement is looked up among
 * the keywords: a match gives the opcode and the form of its operands, and any other word begins
 * an assignment. Every statement is read one token too far, and that token either ends the list or
 * begins the next statement. Operands are stored as words; windows, colours and certainties are
 * also checked for range here, while the text is being read.
 */
#include "engine/reader/statement_reader.h"

#include "base/numbers.h"
#include "engine/host.h"

namespace kelvora::engine {
namespace {

using namespace std::string_view_literals;

constexpr int highest_text_colour = 31;
// Inclusive. The message in check_window_number spells out the same limit, so the two change
// together.
constexpr int highest_window_number = 9;
constexpr std::string_view window_number_tag = "xxx";

bool side_fits(word start, word length, int last) {
    return window_definition::side_fits(base::read_integer(start), base::read_integer(length),
                                        last);
}

}  // namespace

std::string statement_reader::readstmtlist(list_kind kind, std::vector<stmt>& list) {
    // ELSE ends only conclusions. Among alternatives it is taken as the first word of another
    // statement.
    const auto ends_list = [&](std::string_view token) {
        return token == ";" || kb_.msgtab.is(token, msg::ends_any_list) ||
               (kind == list_kind::conclusions && kb_.msgtab.is(token, msg::ends_conclusions));
    };
    // The first token is not tested as an end, so a list holds at least one statement and a lone
    // ';' is read as the start of an assignment.
    std::string token = tokens_.readword();
    do {
        // `first` views the characters of `token`, which is replaced only after readstmt has
        // returned. Appending may move the earlier records, so no pointer to one can be kept while
        // the list grows.
        token = readstmt(list.emplace_back(), token);
    } while (!ends_list(token));
    return token;
}

/// Reads the statement that begins with `first`, and returns the token after it.
std::string statement_reader::readstmt(stmt& s, std::string_view first) {
    s.line = tokens_.errline();
    const statement_syntax* const syntax = keywords_.find(first);
    if (!syntax) return read_assignment(s, first);

    // Both worksheet keywords stand in the table as OP_WKSWRITE; the word itself decides whether
    // the statement reads instead.
    const bool reads_worksheet =
        syntax->opcode == OP_WKSWRITE && kb_.msgtab.is(first, msg::wksread_word);
    s.opcode = reads_worksheet ? OP_WKSREAD : syntax->opcode;
    read_operands(s, *syntax);
    check_operands(s);
    return tokens_.readword();
}

// The opcode keeps its default, OP_ASSIGN. Without a CF word the token just read belongs to the
// next statement and is returned, and cf stays at `certain`.
std::string statement_reader::read_assignment(stmt& s, std::string_view name) {
    if (tokens_.readword() != "="sv) tokens_.kberror(msg::assignment_bad);
    const written_value value = premises_.read_value(tokens_.readword());
    s.op1 = kb_.variables.intern(name);
    s.op2 = value.text;
    s.kind = value.kind;
    s.formula = value.formula;

    std::string next = tokens_.readword();
    if (!kb_.msgtab.is(next, msg::cf_word)) return next;

    if (const word stated = read_word(); stated.value().is_numeric()) {
        const std::int64_t cf = base::read_integer(stated);
        // Tested before the number is narrowed to 16 bits: 65586 would come out of the cast as 50.
        if (!is_cf(cf)) tokens_.kberror(msg::cf_bad);
        s.cf = static_cast<std::int16_t>(cf);
    } else {
        s.op3 = stated;
    }
    return tokens_.readword();
}

void statement_reader::read_operands(stmt& s, const statement_syntax& syntax) {
    using enum operand_form;
    switch (syntax.form) {
    case nothing: break;
    case one_word: s.op1 = read_word(); break;
    case two_words: read_words({&s.op1, &s.op2}); break;
    case three_words: read_words({&s.op1, &s.op2, &s.op3}); break;
    case four_words: read_words({&s.op1, &s.op2, &s.op3, &s.op4}); break;
    case setting:
        tokens_.expecttok("=");
        s.op1 = read_word();
        break;
    case text: s.op2 = read_text(); break;
    case graphics_text: s.op1 = read_text(); break;
    case file: s.op1 = read_file(syntax.extension); break;
    case file_and_word:
        s.op1 = then_comma(read_file(syntax.extension));
        s.op2 = read_word();
        break;
    case file_and_text:
        s.op1 = then_comma(read_file(syntax.extension));
        s.op2 = read_text();
        break;
    case two_files:
        s.op1 = then_comma(read_file(syntax.extension));
        s.op2 = read_file(syntax.extension);
        break;
    case conditions: s.cond = premises_.read_conditions(); break;
    case counter: read_counter(s); break;
    case record_query: read_query(s, syntax.extension); break;
    case choices_query:
        s.op1 = then_comma(read_word());
        read_query(s, syntax.extension);
        break;
    case worksheet_range: read_worksheet_range(s, syntax.extension); break;
    case window: read_window(s); break;
    }
}

// read_conditions has already taken the THEN or ',' after the conditions, so the file name follows
// directly. op1 is left for choices_query, which fills it first.
void statement_reader::read_query(stmt& s, std::string_view extension) {
    s.cond = premises_.read_conditions();
    s.op2 = then_comma(read_file(extension));
    s.op3 = read_word();
}

// "i = 1 to @n" gives op1 "i", op2 "1" and op3 "@n". The bounds are not checked here, as they are
// resolved when the loop runs.
void statement_reader::read_counter(stmt& s) {
    s.op1 = read_word();
    tokens_.expecttok("=");
    s.op2 = read_word();
    tokens_.expecttok("to");
    s.op3 = read_word();
}

// Each accepted branch uses up the ',' in front of the file name: the first as the separator
// itself, the other through then_comma.
void statement_reader::read_worksheet_range(stmt& s, std::string_view extension) {
    read_words({&s.op1, &s.op2});
    const std::string separator = tokens_.readword();
    if (separator == ",") {
        // One word stands for both ends of the range: "a1 ," gives "a1" in op2 and op3.
        s.op3 = s.op2;
    } else if (separator == "." || separator == "=") {
        std::string last = tokens_.readword();
        if (separator == "=" && last == "(") {
            // The closing parenthesis stays, as the sign that a variable holds the name.
            last = tokens_.readword() + ')';
            // "= (sales)" is stored as "sales)", and "= sales" as "sales".
            tokens_.expecttok(")");
        }
        s.op3 = then_comma(kb_.variables.intern(last));
    } else {
        tokens_.kberror(msg::range_bad);
    }
    s.op4 = read_file(extension);
}

void statement_reader::read_window(stmt& s) {
    s.op1 = read_word();
    // A variable counts as 0 here, so "@n" is refused and a definition needs a literal number from
    // 1 to 9.
    if (base::read_integer(s.op1) < 1) {
        tokens_.kberror(window_number_tag, "Window number must be greater than zero");
    }
    check_window_number(s.op1);
    tokens_.expecttok(",");

    // Both starts come before both lengths, so op2 pairs with op4 for the rows and op3 with op5
    // for the columns.
    read_words({&s.op2, &s.op3, &s.op4, &s.op5});
    if (!side_fits(s.op2, s.op4, window_definition::last_row) ||
        !side_fits(s.op3, s.op5, window_definition::last_column)) {
        tokens_.kberror(msg::window_box_bad);
    }
    tokens_.expecttok(",");
    s.op6 = read_word();
}

/// Operands are checked as written, so "@name" counts as 0.
void statement_reader::check_operands(const stmt& s) const {
    // Only the upper limit is tested, which lets "@name" through.
    if (s.opcode == OP_WINSELECT) check_window_number(s.op1);
    if (s.opcode == OP_COLOR) {
        const std::int64_t colour = base::read_integer(s.op1);
        if (colour < 0 || colour > highest_text_colour) tokens_.kberror(msg::textcolor_bad);
    }
}

void statement_reader::check_window_number(word number) const {
    if (base::read_integer(number) > highest_window_number) {
        tokens_.kberror(window_number_tag, "Window number must be less than 10");
    }
}

// The operand is an argument and so is read before the comma is asked for.
word statement_reader::then_comma(word operand) {
    tokens_.expecttok(",");
    return operand;
}

void statement_reader::read_words(std::initializer_list<word*> operands) {
    for (word* const operand : operands) {
        // The first operand is known by its address, so no field may be listed twice.
        if (operand != *operands.begin()) tokens_.expecttok(",");
        *operand = read_word();
    }
}

}  // namespace kelvora::engine
