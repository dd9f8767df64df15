/*
 * Searches for a pattern and replaces what was found. findnext jumps to each byte that equals the
 * first pattern character and lets matchat compare the rest, passing over bytes that do not count.
 * Positions must only grow between searches, since in_settings_line reuses its last answer.
 */
#include "klve/matcher.h"

#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

bool is_compared(char c) {
    return !is_hidden(c) && c != code::padding;
}

}  // namespace

std::optional<text_match> matcher::findnext(text_position from) {
    const char first = pattern_.front();
    for (text_position p = from;; ++p) {
        p = scanfor(text_, p, [first](char c) { return c == first; });
        if (text_.getbufchr(p) == code::end_of_text) return std::nullopt;
        if (const auto match = matchat(p)) return match;
    }
}

std::optional<text_match> matcher::matchat(text_position start) {
    text_position p = start;
    for (const char wanted : pattern_) {
        if (text_.getbufchr(p) != wanted) return std::nullopt;
        p = scanfor(text_, p + 1, is_compared);
    }
    // Tested last, so that only complete matches cost a walk back to the line start.
    if (settings_ == settings_lines::skipped && in_settings_line(start)) return std::nullopt;
    return text_match{start, p};
}

bool matcher::in_settings_line(text_position p) {
    text_position start = p;
    while (start > 0 && start > checked_ && !is_line_end(text_.getbufchr(start - 1))) --start;
    // The walk found a line start behind checked_, so this is a new line; otherwise p is still on
    // the line of the last answer, which holds.
    if (start > checked_) {
        checked_in_settings_ = text_.getbufchr(skiphidden(text_, start)) == code::settings_line;
    }
    checked_ = p;
    return checked_in_settings_;
}

text_position matcher::replace(const text_match& match, std::string_view replacement) {
    const std::string_view old = text_.read(match.start, match.end);
    // A style byte stands directly behind its character, hence index 1.
    const char style = old.size() > 1 && is_style(old[1]) ? old[1] : code::no_style;

    std::string text;
    const auto take_next = [&] {
        const char c = replacement.front();
        replacement.remove_prefix(1);
        text += c;
        if (style != code::no_style && c != ' ' && !is_line_end(c)) text += style;
    };
    // Markers keep their place among the characters: "cat" with a marker after the c, replaced by
    // "dogs", gives d, the marker, then "ogs".
    for (const char c : old) {
        if (is_marker(c)) text += c;
        if (is_compared(c) && !replacement.empty()) take_next();
    }
    while (!replacement.empty()) take_next();

    text_.bufreplace(match.start, match.end, text);
    return match.start + std::ssize(text);
}

}  // namespace kelvora::klve
