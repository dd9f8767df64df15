/*
 * Carries out the text statements of a rule base on the desk, the printer and the keyboard.
 * displaytext fills in the fields, cuts the result at each pause mark and sends the pieces to the
 * window, the printer or both. The two ways of reading a key pass through the same check for
 * Ctrl-C.
 */
#include "shell/text_statements.h"

#include "shell/field_text.h"

namespace kelvora::shell {
namespace {

constexpr char pause_mark = '~';

keycode unless_interrupt(keycode pressed) {
    if (pressed == key::ctrl_c) platform::end_by_interrupt();
    return pressed;
}

}  // namespace

void text_statements::displaytext(std::string_view text, engine::text_destination destination) {
    // Fields are filled before the search for marks, so a '~' in a filled-in value pauses too.
    const std::string filled = fill_fields(text, kb_) + '\r';
    for (std::string_view rest = filled;;) {
        const std::string_view piece = rest.substr(0, rest.find(pause_mark));
        if (destination != engine::text_destination::printer) desk_.say(piece);
        if (destination != engine::text_destination::window) print(piece);
        // No mark is left. "a~b" gives "a", a wait, then "b\r".
        if (piece.size() == rest.size()) return;
        wait_for_key();
        rest.remove_prefix(piece.size() + 1);
    }
}

void text_statements::winlocate(int row, int column) {
    desk_.stack().wingotoxy(desk_.conswin(), {row, column});
}

void text_statements::wait_for_key() {
    unless_interrupt(keys_.kbdget());
}

char text_statements::getch() {
    const keycode pressed = unless_interrupt(keys_.getch());
    // keys_.getch gives 0 first for an extended key, and the key itself on the next call, which
    // becomes its scan code here.
    return static_cast<char>(platform::is_extended(pressed) ? platform::scan_code(pressed)
                                                            : pressed);
}

void text_statements::print(std::string_view text) {
    std::string bytes;
    for (const char ch : text) {
        bytes += ch;
        if (ch == '\r') bytes += '\n';
    }
    // Success clears warned_, so each new run of failures can warn once. Behind a picture it stays
    // false, and the first failure after the picture warns.
    if (printer_.print(bytes)) {
        warned_ = false;
    } else if (!warned_ && !console_.pixels()) {
        // A warning would wait unseen behind a picture.
        warned_ = true;
        alerts_.showwarn("The printer is not ready: nothing is printed.");
    }
}

}  // namespace kelvora::shell
