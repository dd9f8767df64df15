#pragma once

// Finding lines and characters in the text. A line's end, hard or soft, belongs to the line.

#include "klve/text_buffer.h"

namespace kelvora::klve {

/// The first position from `p` on whose byte is `wanted`, or the end of the text.
template <typename Predicate>
text_position scanfor(text_buffer& text, text_position p, const Predicate& wanted) {
    for (char c = text.getbufchr(p); c != code::end_of_text && !wanted(c);) c = text.getbufchr(++p);
    return p;
}

/// The first position from `p` on that takes a cell, or the end of the text.
text_position skiphidden(text_buffer& text, text_position p);
/// The last position up to `p` that takes a cell, or `nowhere`.
text_position backtovisible(text_buffer& text, text_position p);
/// The position `cells` cells after `p`, or the end of the text.
text_position stepvisible(text_buffer& text, text_position p, text_position cells);
/// Whether nothing that takes a cell comes before `p`.
bool atstart(text_buffer& text, text_position p);

/// The first visible byte of the line that is `lines` lines after (or before) the one that holds
/// `p`. Stops at the first line, and at the last that has any text.
text_position movelines(text_buffer& text, text_position p, std::int64_t lines);

/// Both counted from 0; the column in cells.
std::int64_t line_number(text_buffer& text, text_position p);
text_position column_in_line(text_buffer& text, text_position p);

}  // namespace kelvora::klve
