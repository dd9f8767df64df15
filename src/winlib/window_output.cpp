// The window stack's operations that write text and move cursors.

#include <string>
#include <tuple>
#include <utility>

#include "winlib/window_stack.h"

namespace kelvora::winlib {
namespace {

constexpr position parked_cursor{25, 81};

constexpr keycode code_of(char ch) {
    // Where char is signed, a character above 127 would otherwise become a negative number.
    return static_cast<unsigned char>(ch);
}

}  // namespace

bool window_stack::winputc(window_number w, keycode ch, attribute attr) {
    if (!winrec(w)) return false;
    // `put` has already shown a single changed cell, so the window is redrawn only when that was
    // not enough.
    if (put(w, ch, attr, false)) refresh(w);
    place_screen_cursor();
    return true;
}

void window_stack::winputs(window_number w, std::string_view text, attribute attr) {
    if (!winrec(w)) return;
    bool stale = false;
    // Passing `stale` on means that after the first scroll or shift the remaining characters
    // change only the buffer, and one refresh at the end shows them all.
    for (const char ch : text) stale = put(w, code_of(ch), attr, stale);
    if (stale) refresh(w);
    place_screen_cursor();
}

void window_stack::winputsat(window_number w, position where, std::string_view text) {
    // The check comes first because `w` may lie outside the array.
    if (winrec(w)) winputsatattr(w, where, text, windows_[w].colours.writeattr);
}

void window_stack::winputsatattr(window_number w, position where, std::string_view text,
                                 attribute attr) {
    wingotoxy(w, where);
    winputs(w, text, attr);
}

bool window_stack::wingotoxy(window_number w, position where) {
    window* target = find(w);
    if (!target) return false;
    target->set_cursor(where);
    updatecursor(w);
    return true;
}

void window_stack::winclear(window_number w, std::optional<attribute> attr) {
    window* target = find(w);
    if (!target) return;
    target->clear(attr.value_or(target->colours.textattr));
    refresh(w);
    place_screen_cursor();
}

void window_stack::winclreol(window_number w, std::optional<attribute> attr) {
    window* target = find(w);
    if (!target) return;
    target->clear_rest_of_row(attr.value_or(target->colours.textattr));
    refresh(w);
}

void window_stack::winscrollup(window_number w, int lines) {
    if (window* target = find(w)) target->scroll_up(lines);
}

bool window_stack::winprint(window_number w, platform::printer& printer,
                            const print_hook& hook) const {
    const window* source = winrec(w);
    if (!source) return false;

    // The hook may print too, so what is gathered goes out before each call.
    std::string gathered;
    // The exchange empties `gathered` for the next stretch. The printer's result is dropped, so a
    // failed print does not stop the loop or change what `winprint` returns.
    const auto send = [&] { std::ignore = printer.print(std::exchange(gathered, {})); };
    int last_answer = -1;
    for (int row = 0; row < source->bufrows; ++row) {
        for (const cell printed : source->row(row)) {
            // The comparison is with the hook's answer, not with the previous cell. A hook that
            // returns the attribute it was given is left alone until another one comes, while one
            // that returns something else is called again for the next cell.
            if (hook && printed.attr != last_answer) {
                send();
                last_answer = hook(w, printed.attr);
            }
            gathered += static_cast<char>(printed.ch);
        }
        gathered += '\n';
    }
    send();
    return true;
}

void window_stack::cursorto(position where) {
    // Set before the call below, since `place_screen_cursor` reads it when no window is open.
    cursor_ = where;
    if (!wingotoxy(curwin_, where)) place_screen_cursor();
}

void window_stack::putsat(position where, std::string_view text) {
    putsatattr(where, text, current().colours.writeattr);
}

void window_stack::putscur(std::string_view text) {
    putscurattr(text, current().colours.writeattr);
}

void window_stack::putsatattr(position where, std::string_view text, attribute attr) {
    cursorto(where);
    putscurattr(text, attr);
}

void window_stack::putscurattr(std::string_view text, attribute attr) {
    for (const char ch : text) putcharcur(code_of(ch), attr);
}

void window_stack::putcharcur(keycode ch, attribute attr) {
    if (winputc(curwin_, ch, attr)) {
        // This is the place in the window's buffer, not on the screen.
        cursor_ = {current().currow, current().curcol};
        return;
    }
    // On the bare screen control codes are written like any other character. After the last column
    // the cursor goes to the next row, and after the last row to the first, without scrolling.
    video_.screen().put(cursor_, {static_cast<std::uint8_t>(ch), attr});
    if (cursor_.col < platform::screen_cols - 1) {
        cursorto({cursor_.row, cursor_.col + 1});
    } else {
        cursorto({(cursor_.row + 1) % platform::screen_rows, 0});
    }
}

void window_stack::clearscrn() {
    clearscrnattr(current().colours.textattr);
}

void window_stack::clearscrnattr(attribute attr) {
    // Just one of these two acts: `winclear` does nothing for `no_window`, and an open window
    // leaves the rest of the screen alone.
    if (curwin_ == no_window) video_.screen().clear(attr);
    winclear(curwin_, attr);
    cursorto({0, 0});
}

void window_stack::clreol() {
    clreolattr(current().colours.textattr);
}

void window_stack::clreolattr(attribute attr) {
    const box rest{cursor_.row, cursor_.col, cursor_.row, platform::screen_cols - 1};
    if (curwin_ == no_window) video_.screen().fill(rest, {' ', attr});
    winclreol(curwin_, attr);
}

void window_stack::cursoron() {
    place_screen_cursor();
}

void window_stack::cursoroff() {
    video_.screen().move_cursor(parked_cursor);
}

/// Puts one character or control code into an open window, and returns whether the screen needs
/// the whole window again. Once it does (`stale`), single cells are no longer worth showing.
bool window_stack::put(window_number w, keycode ch, attribute attr, bool stale) {
    // The callers have made sure that `w` is open. It is not checked again here.
    window& target = windows_[w];
    target.enter_margins();
    if (target.obeys(ch)) {
        stale |= target.obey(ch);
    } else {
        const cell written{static_cast<std::uint8_t>(ch), attr};
        // Taken before `write`, which moves the cursor on.
        const position at = target.screen_cursor();
        stale |= target.write(written);
        // WF_SHOWN has to be tested before `is_covered`, which relies on finding the window in the
        // stack. A covered cell changes only in the buffer.
        if (!stale && target.has(WF_SHOWN) && !is_covered(w, {at.row, at.col, at.row, at.col})) {
            video_.put(at, written);
        }
    }
    // `followcursor` stands first so that the view still moves when `stale` is already true.
    return target.followcursor() || stale;
}

void window_stack::updatecursor(window_number w) {
    // The window is redrawn only if its view moved, and before the cursor is placed, as the place
    // on the screen depends on the view.
    if (windows_[w].followcursor()) refresh(w);
    place_screen_cursor();
}

void window_stack::place_screen_cursor() {
    if (curwin_ == no_window) {
        video_.screen().move_cursor(cursor_);
    } else if (current().has(WF_CURSOR) && current().has(WF_SHOWN)) {
        // The cursor of the current window counts, whichever window was written to. If that window
        // is hidden or lacks WF_CURSOR, the cursor is parked.
        video_.screen().move_cursor(current().screen_cursor());
    } else {
        cursoroff();
    }
}

}  // namespace kelvora::winlib
