#pragma once

// What the bytes of the edited text mean.

#include <cstdint>

#include "base/ascii.h"

namespace kelvora::klve {

/// The index of a byte in the text, from 0.
using text_position = std::int64_t;
inline constexpr text_position nowhere = -1;

namespace code {

/// Ends a line and its paragraph.
inline constexpr char hard_return = '\r';
/// Ends a line inside a paragraph.
inline constexpr char soft_return = '\x07';

/// A style code follows the character that it applies to.
inline constexpr char no_style = '\0';
inline constexpr char underline = '\x80';
inline constexpr char bold = '\x81';
inline constexpr char bold_underline = '\x82';

/// Begins a line that typing cannot change.
inline constexpr char settings_line = '\x83';
/// Begins a command to the printing code.
inline constexpr char print_command = '\xAF';
/// The one ordinary character outside ASCII.
inline constexpr char triple_bar = '\xF0';

/// These three are never saved. Padding is a blank that only indents or justifies.
inline constexpr char block_start = '\x0F';
inline constexpr char block_end = '\x0E';
inline constexpr char padding = '\xFF';

/// What is read before the first byte and after the last.
inline constexpr char before_text = '\x02';
inline constexpr char end_of_text = '\x1A';

}  // namespace code

constexpr bool is_line_end(char c) {
    return c == code::hard_return || c == code::soft_return;
}
constexpr bool is_style(char c) {
    return c == code::underline || c == code::bold || c == code::bold_underline;
}
constexpr bool is_marker(char c) {
    return c == code::block_start || c == code::block_end;
}
constexpr bool is_blank(char c) {
    return c == ' ' || c == code::padding;
}
/// Takes a cell on the screen but no column on paper.
constexpr bool is_print_control(char c) {
    return c == '\x18' || c == '\x19' || c == '\xA9' || c == '\xAA';
}
/// Takes no cell on the screen.
constexpr bool is_hidden(char c) {
    return is_style(c) || is_marker(c);
}
/// Passes unchanged between a file and the text.
constexpr bool is_kept(char c) {
    return base::is_printable(c) || is_style(c) || is_print_control(c) || c == code::soft_return ||
           c == code::settings_line || c == code::print_command || c == code::triple_bar;
}

}  // namespace kelvora::klve
