/*
 * Reads one row of typed text, redrawing it with a block cursor around every key.
 */
#include "shell/input_line.h"

#include "winlib/line_editing.h"

namespace kelvora::shell {
namespace {

constexpr char block_cursor = '\xDB';

/// In a window too narrow for all of the text, its end is shown.
void draw(desk& windows, const input_field& field, const std::string& text, char cursor) {
    std::string shown = text + cursor;
    const auto room = static_cast<std::size_t>(windows.room_from(field.start.col));
    // With room for 5, "abcdef" and its cursor make 7 characters, so the first 2 go and "cdef" and
    // the cursor remain.
    if (shown.size() > room) shown.erase(0, shown.size() - room);
    windows.write_at(field.start, shown, windows.consattr());
}

}  // namespace

typed_text inputline(desk& windows, winlib::keyboard& keys, const input_field& field) {
    // One blank more than the text can hold, for the cursor behind it.
    windows.write_at(field.start, std::string(field.max_length + 1, ' '), windows.consattr());
    std::string text;
    for (;;) {
        draw(windows, field, text, block_cursor);
        const keycode pressed = keys.kbdget();
        // Blanks the cursor before the text changes. After a deletion the shorter text and its new
        // cursor then leave no remains behind.
        draw(windows, field, text, ' ');

        if (pressed == key::ctrl_c) platform::end_by_interrupt();
        if (pressed == key::enter) return {text, false};
        if (pressed == key::escape || pressed == '/') return {text, true};
        if (field.noletters && base::is_letter(pressed)) continue;
        winlib::edit_line(text, pressed, field.max_length);
    }
}

}  // namespace kelvora::shell
