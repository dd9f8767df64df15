/*
 * Turns the tokens of a condition list into premise records, and the right-hand side of a test or
 * an assignment into text, kind and formula. No premise knows its end until the token after its
 * value is read; that token is its connective or closes the list. Premises gather in list_, which
 * each new list overwrites, and callers get the span that kb_.keep returns.
 */
#include "engine/reader/premise_reader.h"

#include <utility>

namespace kelvora::engine {

using namespace std::string_view_literals;

// The word for "no conditions" needs a ',' after it, not THEN, and gives an empty span. Other
// first words are already taken from the lexer, so read_from gets them as the first variable name.
std::span<const premise> premise_reader::read_conditions() {
    const std::string first = tokens_.readword();
    if (!kb_.msgtab.is(first, msg::any_word)) return read_from(first);
    tokens_.expecttok(",");
    return {};
}

written_value premise_reader::read_value(std::string_view token) {
    if (token == "(") return readmath();
    return {.text = kb_.variables.intern(token)};
}

std::span<const premise> premise_reader::read_from(std::string_view first_name) {
    list_ = {read_premise(first_name)};
    while (list_.back().conn.present()) list_.push_back(read_premise(tokens_.readword()));
    return kb_.keep(list_);
}

/// Reads the rest of a premise, and the word that follows it.
premise premise_reader::read_premise(std::string_view name) {
    const message_table& msgtab = kb_.msgtab;
    // Taken before the operator is read, so a premise spread over several lines carries the line
    // of its name.
    const std::uint32_t line = tokens_.errline();
    const auto [op, token] = read_operator_and_token();
    const written_value value = read_value(token);
    premise read = {.varname = kb_.variables.intern(name),
                    .value = value.text,
                    .formula = value.formula,
                    .line = line,
                    .op = op,
                    .kind = value.kind,
                    .tests_unknown = msgtab.is(value.text, msg::unknown_word)};

    // On ',' or THEN, conn stays absent, and that is what stops the loop in read_from.
    const std::string conn = tokens_.readword();
    if (conn == ","sv || msgtab.is(conn, msg::then_word)) return read;
    if (!msgtab.is(conn, msg::first_connective) && !msgtab.is(conn, msg::second_connective)) {
        tokens_.kberror(msg::connective_bad);
    }
    read.conn = kb_.variables.intern(conn);
    read.or_follows = msgtab.is(conn, msg::or_word);
    return read;
}

/// Each character of an operator is a token, so only the token after it shows where it ends.
std::pair<comparison, std::string> premise_reader::read_operator_and_token() {
    // Two tokens are always read. In "< = 5" they are "<" and "=", so the value's first token is
    // still to come; in "< 5" the second is already "5".
    const std::string first = tokens_.readword();
    std::string second = tokens_.readword();
    if (first == "="sv) return {comparison::equal, std::move(second)};
    if (second == "="sv) {
        if (first == "<"sv) return {comparison::less_equal, tokens_.readword()};
        if (first == ">"sv) return {comparison::greater_equal, tokens_.readword()};
        tokens_.kberror(msg::bad_before_equals);
    }
    if (first == ">"sv) return {comparison::greater, std::move(second)};
    if (first != "<"sv) tokens_.kberror(msg::operator_bad);
    if (second == ">"sv) return {comparison::not_equal, tokens_.readword()};
    return {comparison::less, std::move(second)};
}

written_value premise_reader::readmath() {
    const std::string text = tokens_.read_parenthesised();
    const std::string_view inner = std::string_view(text).substr(1, text.size() - 2);
    // This test comes before the one for '@', so "(@a+1)" is a formula and not an indirect value.
    if (isnumstart(text[1]) || inner.find_first_of("+-*/(") != std::string_view::npos) {
        return {.kind = VK_MATH, .text = kb_.variables.intern(text), .formula = &kb_.compile(text)};
    }
    if (inner.starts_with('@')) {
        return {.kind = VK_INDIRECT2, .text = kb_.variables.intern(inner.substr(1))};
    }
    return {.kind = VK_INDIRECT, .text = kb_.variables.intern(inner)};
}

}  // namespace kelvora::engine
