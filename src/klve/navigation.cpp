/*
 * Walks the text byte by byte to find lines and visible characters. scanfor does the forward
 * searches and line_start the way back to a line's beginning; movelines combines both. Hidden
 * bytes are stepped over, so results of the visible searches stand on a cell or at an end of the
 * text.
 */
#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

text_position line_start(text_buffer& text, text_position p) {
    while (p > 0 && !is_line_end(text.getbufchr(p - 1))) --p;
    return p;
}

}  // namespace

text_position skiphidden(text_buffer& text, text_position p) {
    return scanfor(text, p, [](char c) { return !is_hidden(c); });
}

// There is no check for the start of the text: the loop relies on the byte read at nowhere not
// being hidden.
text_position backtovisible(text_buffer& text, text_position p) {
    while (is_hidden(text.getbufchr(p))) --p;
    return p;
}

text_position stepvisible(text_buffer& text, text_position p, text_position cells) {
    // Only visible bytes count down: 0 cells gives the first visible byte from p on, and 2 gives
    // the third.
    return scanfor(text, p, [&](char c) { return !is_hidden(c) && cells-- == 0; });
}

bool atstart(text_buffer& text, text_position p) {
    return backtovisible(text, p - 1) == nowhere;
}

text_position movelines(text_buffer& text, text_position p, std::int64_t lines) {
    p = line_start(text, p);
    // p - 1 is the line end of the previous line, and belongs to it.
    for (; lines < 0 && p > 0; ++lines) p = line_start(text, p - 1);
    for (; lines > 0; --lines) {
        const text_position next = skiphidden(text, scanfor(text, p, is_line_end) + 1);
        // An empty remainder after the last line end is not entered.
        if (text.getbufchr(next) == code::end_of_text) break;
        p = next;
    }
    return skiphidden(text, p);
}

std::int64_t line_number(text_buffer& text, text_position p) {
    std::int64_t lines = 0;
    while (p > 0) lines += is_line_end(text.getbufchr(--p)) ? 1 : 0;
    return lines;
}

text_position column_in_line(text_buffer& text, text_position p) {
    text_position cells = 0;
    for (text_position q = line_start(text, p); q < p; ++q) {
        if (!is_hidden(text.getbufchr(q))) ++cells;
    }
    return cells;
}

}  // namespace kelvora::klve
