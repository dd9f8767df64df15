/*
 * Runs a small line editor on the picture: it draws the text and a cursor, waits for a key,
 * removes the cursor and lets edit_line change the text, until a key ends the entry.
 */
#include "data/graphics/text_entry.h"

#include <algorithm>

#include "winlib/line_editing.h"

namespace kelvora::data {
namespace {

namespace key = platform::key;

/// A lower half block.
constexpr std::string_view gcursor = "\xDC";

}  // namespace

std::optional<std::string> ginput(canvas surface, winlib::keyboard& keys, position start,
                                  int width) {
    std::string text;
    while (true) {
        const position end{start.row, start.col + static_cast<int>(text.size())};
        surface.text(colour::white, start, text);
        surface.text(colour::white, end, gcursor);
        const platform::keycode code = keys.kbdget();
        // Otherwise the cursor would stay on the picture after the entry ends.
        surface.text(colour::white, end, " ");

        if (code == key::ctrl_c) platform::end_by_interrupt();
        if (code == key::enter) return text;
        if (code == key::escape || code == key::tab) return std::nullopt;
        // A negative width counts as 0.
        winlib::edit_line(text, code, std::max(width, 0));
    }
}

}  // namespace kelvora::data
