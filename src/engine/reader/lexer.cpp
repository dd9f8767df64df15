/*
 * Splits the text of a rule base into words and single signs, and throws a syntax_error with the
 * line for each mistake. Characters pass from next_byte through kbgetcraw, which hands out a
 * pushed-back one first, and kbgetc, which also skips comments. Only one character can be pushed
 * back at a time. The reading methods set end_is_error_, and it stays set for later calls: it
 * decides whether readword throws at the end of the text or returns the end token.
 */
#include "engine/reader/lexer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "engine/loader.h"

namespace kelvora::engine {
namespace {

constexpr std::size_t longest_word = 39;
constexpr std::size_t longest_quoted_text = 1000;
constexpr std::size_t longest_parenthesised_text = 99;

constexpr char comment_mark = '!';
constexpr int soft_return = 141;
constexpr int end_of_file_mark = 26;
constexpr char end_token = '\xFF';

/// The word characters, apart from the '.', which is one only before a digit.
constexpr auto word_characters = [] {
    // Bytes from 128 up stay false, so none of them can be part of a word.
    std::array<bool, 256> table{};
    for (int c = 0; base::is_ascii(c); ++c) table[c] = base::is_letter_or_digit(c);
    for (const unsigned char c : std::string_view("-_@#$%^&*?|[]\\")) table[c] = true;
    return table;
}();

constexpr bool reads_as_blank(int c) {
    return c == '\t' || c == '\a' || c == soft_return || c == end_of_file_mark;
}

}  // namespace

lexer::lexer(std::string_view text, std::string_view file_name, const message_table& msgtab)
    : text_(base::without_byte_order_mark(text)), file_name_(file_name), msgtab_(msgtab) {}

std::optional<std::string> lexer::read_declaration_word() {
    end_is_error_ = false;
    const int first = skip_blanks();
    if (first == no_character) return std::nullopt;
    return read_token(first);
}

std::string lexer::readword() {
    const int first = skip_blanks();
    if (first != no_character) return read_token(first);
    if (end_is_error_) kberror(no_tag, "Premature end of file");
    return {end_token};
}

// The expected text may span tokens: for ":=" the token ':' takes off one character and '=' the
// other. At the end of the text the end token fails the comparison, so the error names what was
// expected.
void lexer::expecttok(std::string_view expected) {
    end_is_error_ = false;
    for (std::string_view rest = expected; !rest.empty();) {
        const std::string token = readword();
        const std::size_t length = std::min(token.size(), rest.size());
        if (!base::nocase_equal(std::string_view(token).substr(0, length),
                                rest.substr(0, length))) {
            report_expected(expected);
        }
        rest.remove_prefix(length);
    }
}

std::string lexer::read_first_item() {
    end_is_error_ = false;
    return readword();
}

// After read_first_item, a text that ends within the list gives the end token as separator and so
// a missing comma.
std::optional<std::string> lexer::readlistitem() {
    const std::string separator = readword();
    if (separator == ":" || separator == ";") return std::nullopt;
    if (separator != ",") kberror(no_tag, "Missing comma");
    return readword();
}

std::string lexer::readquoted() {
    expecttok("\"");
    end_is_error_ = true;
    std::string quoted;
    // Read raw, so a '!' between the quotes is text and starts no comment.
    for (int c = kbgetcraw(); c != '"'; c = kbgetcraw()) {
        if (c == '\r') continue;
        // Exactly 1000 characters pass, as the closing quote ends the loop before this test.
        if (c == no_character || quoted.size() == longest_quoted_text) kberror(msg::text_too_long);
        quoted += c == '\n' ? '\r' : static_cast<char>(c);
    }
    return quoted;
}

std::string lexer::readfilename(std::string_view extension) {
    end_is_error_ = true;
    std::string name = readword();
    // For C:\DATA the word after the ':' is joined on. In "prn:," the ',' belongs to the
    // statement, so it is pushed back and the name stays "prn:".
    if (const int next = kbgetc(); next != ':') {
        kbpushback_ = next;
    } else if (const std::string after_drive = readword(); after_drive != ",") {
        name += ':' + after_drive;
    } else {
        name += ':';
        kbpushback_ = ',';
    }
    return name.append(extension);
}

// The caller has already taken the '(' and no character may be pushed back, since next_byte does
// not look there. A '!' is kept as part of the text.
std::string lexer::read_parenthesised() {
    end_is_error_ = false;
    std::string text = "(";
    for (int depth = 1; depth > 0;) {
        // At 99 characters, the '(' included, an open expression is treated like the end of the
        // text.
        const int c = text.size() < longest_parenthesised_text ? next_byte() : no_character;
        if (c == no_character) kberror("MATH", "Error in math expression");
        if (c == '(') ++depth;
        if (c == ')') --depth;
        text += static_cast<char>(counted(c == soft_return ? ' ' : c));
    }
    return text;
}

void lexer::kberror(std::string_view tag, const std::string& text) const {
    throw syntax_error(std::string(tag), text, {.file = std::string(file_name_), .line = errline_});
}

void lexer::kberror(msg text) const {
    kberror(msgtab_[tag_of(text)], msgtab_[text]);
}

void lexer::report_expected(std::string_view expected) const {
    kberror(msgtab_[msg::expected_tag], msgtab_.format(msg::expected, expected));
}

int lexer::next_byte() {
    return position_ < text_.size() ? static_cast<unsigned char>(text_[position_++]) : no_character;
}

/// Keeps the line numbers up to date with a character just read.
int lexer::counted(int c) {
    if (c == '\n') ++kbline_;
    // Blanks leave errline_ alone, so an error at the end of the text names the last line that had
    // something on it, not the empty lines after it.
    if (c != no_character && !base::is_space(c)) errline_ = kbline_;
    return c;
}

int lexer::kbgetc() {
    if (kbpushback_ == no_character && position_ < text_.size() &&
        text_[position_] == comment_mark) {
        // Stops before the line end, which is then read and counted as usual.
        position_ = std::min(text_.find('\n', position_), text_.size());
    }
    return kbgetcraw();
}

int lexer::kbgetcraw() {
    // no_character also means that nothing is pushed back. Pushing back the end of the text is
    // harmless, as next_byte gives it again.
    if (kbpushback_ != no_character) return std::exchange(kbpushback_, no_character);
    const int c = next_byte();
    return counted(reads_as_blank(c) ? ' ' : c);
}

int lexer::skip_blanks() {
    int c = kbgetc();
    while (base::is_space(c)) c = kbgetc();
    return c;
}

bool lexer::iswordch(int c) {
    if (c != '.') return c != no_character && word_characters[c];
    // Looks one character ahead, which stays pushed back whatever the answer.
    kbpushback_ = kbgetc();
    return base::is_digit(kbpushback_);
}

/// The word characters that come next, up to a '.'. They need none of the care of `kbgetc`.
std::string_view lexer::take_plain_run() {
    // No word character is a blank, a line end or a '!', so line counting and comments can be left
    // out here.
    const std::string_view rest = text_.substr(position_);
    const auto end =
        std::ranges::find_if_not(rest, [](unsigned char c) { return word_characters[c]; });
    position_ += end - rest.begin();
    return {rest.begin(), end};
}

std::string lexer::read_token(int first) {
    if (!iswordch(first)) return {static_cast<char>(first)};

    std::string token;
    int c = first;
    do {
        token += static_cast<char>(c);
        // In 3.14 the '1' is pushed back when the '.' is added. Taking the run now would put the 4
        // before it, so the run waits for the next round.
        if (kbpushback_ == no_character) token += take_plain_run();
        if (token.size() > longest_word) kberror(no_tag, "Word too long");
        c = kbgetc();
    } while (iswordch(c));
    // When a '.' ends the word, this drops the character after it. That is how the cell range
    // A1..B5 comes to read as A1 . B5.
    kbpushback_ = c;
    return token;
}

}  // namespace kelvora::engine
