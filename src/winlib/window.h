#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/text_screen.h"
#include "winlib/colour_sets.h"

namespace kelvora::winlib {

using platform::box;
using platform::cell;
using platform::keycode;
using platform::position;

using window_flags = std::uint16_t;

inline constexpr window_flags WF_OPEN = 0x0001;
inline constexpr window_flags WF_BORDER = 0x0002;
inline constexpr window_flags WF_SHOWN = 0x0004;
/// The screen's cursor shows this window's while the window is current.
inline constexpr window_flags WF_CURSOR = 0x0008;
/// Output past the last row scrolls, instead of going on in the first.
inline constexpr window_flags WF_SCROLL = 0x0010;
inline constexpr window_flags WF_BSTYLE = 0x0060;
/// CR, LF, Tab, Backspace and the arrow keys move the cursor, instead of being written.
inline constexpr window_flags WF_CTRL = 0x0080;
inline constexpr window_flags WF_INSERT = 0x0100;
inline constexpr window_flags WF_WRAP = 0x0200;
/// Marks on the border show which part of the buffer is in view.
inline constexpr window_flags WF_MARKS = 0x0400;
inline constexpr window_flags WF_MARGINS = 0x0800;
/// The user may not move the window.
inline constexpr window_flags WF_FIXED = 0x1000;
inline constexpr window_flags WF_EFFECT = 0x6000;

/// The values of the WF_BSTYLE bits. The mixed border has double lines across and single ones down.
inline constexpr window_flags double_border = 0x0000;
inline constexpr window_flags single_border = 0x0020;
inline constexpr window_flags mixed_border = 0x0040;

/// The values of the WF_EFFECT bits: how a window appears and disappears.
inline constexpr window_flags no_effect = 0x0000;
inline constexpr window_flags centre_effect = 0x2000;
inline constexpr window_flags corner_effect = 0x4000;
inline constexpr window_flags rolling_effect = 0x6000;

/// The width of the border that these flags give.
constexpr int border_width(window_flags flags) {
    return (flags & WF_BORDER) != 0 ? 1 : 0;
}

/// Whether `frame` is on the screen and has room for one cell inside its border.
bool is_usable_box(box frame, window_flags flags);

/// A buffer of cells with a cursor, and the box through which a part of it is seen. It knows
/// nothing of the screen. The buffer is never smaller than the inside of the box.
struct window {
    window_flags flags = 0;
    /// Border included.
    box frame;
    std::uint8_t fillchar = ' ';
    colour_set colours;
    std::string title;
    int bufrows = 0;
    int bufcols = 0;
    int currow = 0;
    int curcol = 0;
    /// The cell of the buffer that is seen at the top left.
    int viewrow = 0;
    int viewcol = 0;
    std::vector<cell> buffer;
    int lmargin = 0;
    int rmargin = 0;

    bool has(window_flags flag) const { return (flags & flag) != 0; }
    /// The box without its border.
    box inner() const {
        const int edge = border_width(flags);
        return {frame.top + edge, frame.left + edge, frame.bottom - edge, frame.right - edge};
    }
    std::span<const cell> row(int number) const;
    /// Where the cursor is on the screen.
    position screen_cursor() const {
        return {inner().top + currow - viewrow, inner().left + curcol - viewcol};
    }

    /// Whether `code` moves the cursor instead of being written.
    bool obeys(keycode code) const;
    /// These two return whether cells other than the one at the cursor may have changed.
    bool obey(keycode control);
    bool write(cell written);
    /// Takes a cursor that is left of the margin to it.
    void enter_margins();

    /// A position outside the buffer wraps round into it.
    void set_cursor(position where);
    /// Moves the view so that it shows the cursor, and returns whether it had to.
    bool followcursor();

    void clear(attribute attr);
    void clear_rest_of_row(attribute attr);
    void scroll_up(int lines);

private:
    cell blank() const { return {fillchar, colours.textattr}; }
    int line_start() const { return has(WF_MARGINS) ? lmargin : 0; }
    int line_end() const { return has(WF_MARGINS) ? rmargin : bufcols - 1; }
    std::span<cell> from_cursor();
    std::span<cell> open_gap(int count);
    bool next_row();
    bool new_line();
    void split_line();
    bool wrap_word();
};

}  // namespace kelvora::winlib
