/*
 * Opens, colours and closes the shell's windows, and sends consultation text to whichever one is
 * selected. `openwins` first clears away what is open, then records the new window numbers in
 * `open_`; `conswin()` reads the selection from there, and the text calls write through it. A
 * window of the rule base only borrows that selection: `return_to_main_window` gives it back to
 * the consultation window together with `mainattr_`. `openwins` paints the consultation window
 * from `consattr_`, so a colour taken over by `adopt_colours` shows there from the next `openwins`
 * on.
 */
#include "shell/desk.h"

#include "base/numbers.h"
#include "shell/popup.h"

namespace kelvora::shell {
namespace {

constexpr box status_box{23, 0, 24, 79};

/// The consultation window's buffer is a column wider than any frame can show, so that a line
/// which just fills the frame is not followed by an empty one.
constexpr int widest_line = platform::screen_cols - 2;
constexpr int dialog_bufcols = widest_line + 1;
constexpr int dialog_bufrows = 22;

constexpr int blinking_colour_bit = 0x10;

/// Foreground colours from 16 up are the first sixteen again, blinking.
constexpr attribute text_attribute(int foreground, int background) {
    const bool blinks = (foreground & blinking_colour_bit) != 0;
    return platform::make_attribute(foreground, background) | (blinks ? platform::blink_bit : 0);
}

// The blink bit lies above the background bits and has to go first, or it would count as part of
// the colour. 0x24 gives 2.
constexpr int background_of(attribute attr) {
    return (attr & ~platform::blink_bit) >> 4;
}

constexpr winlib::colour_set all_in(attribute attr) {
    return {attr, attr, attr, attr, attr, attr};
}

// Adds in 64 bits, because a rule base chooses both numbers and their sum may not fit an int. 5
// and 10 give 15; a sum that is too large stops at the limit of int.
constexpr int far_edge(int start, int extent) {
    return base::saturate<int>(std::int64_t{start} + extent);
}

}  // namespace

void desk::adopt_colours() {
    if (options_.bgcolor) {
        bgcolor_ = *options_.bgcolor;
        consattr_ = on_bgcolor(fgcolor_);
    }
    mainattr_ = consattr_;
}

void desk::openwins() {
    restorescrn();
    open_.status = open_window(
        windows_, {.frame = status_box, .flags = winlib::WF_SHOWN, .colourset = bare_colours});
    paint(dialog_colours, consattr_);
    if (runtimemode()) {
        open_.mainconswin =
            open_framed(consultation_area, dialog_colours, dialog_bufrows, dialog_bufcols);
    } else {
        const layout boxes = readlayout(files_);
        open_.mainconswin =
            open_framed(boxes.dialog, dialog_colours, dialog_bufrows, dialog_bufcols);
        open_.rules = open_framed(boxes.rules, rule_colours);
        open_.results = open_framed(boxes.results, result_colours);
    }
    open_.selected = open_.mainconswin;
    windows_.winselect(conswin());
}

void desk::restorescrn() {
    // Has to come before `open_` is emptied, since afterwards both numbers are `no_window` and
    // compare equal. While the consultation window itself is selected, a text colour set there is
    // kept for the next `openwins`.
    if (conswin() != open_.mainconswin) consattr_ = mainattr_;
    open_ = {};
    windows_.winquit(true);
    windows_.clearscrn();
}

void desk::clear_all() {
    clear();
    windows_.winclear(resultwin(), resultattr);
    windows_.winclear(rulewin(), ruleattr);
}

layout desk::present_layout() const {
    // `openwins` opens no rules window in runtime mode, so the stored layout stands in there, as
    // it does before the windows are open.
    if (rulewin() == winlib::no_window) return readlayout(files_);
    return {windows_.winrec(open_.mainconswin)->frame, windows_.winrec(rulewin())->frame,
            windows_.winrec(resultwin())->frame};
}

box desk::move_area(window_number w) const {
    return is_open() && w != statuswin() ? consultation_area : platform::whole_screen;
}

attribute desk::on_bgcolor(int foreground) const {
    return text_attribute(foreground, bgcolor_);
}

void desk::say(std::string_view text) {
    const winlib::window* target = windows_.winrec(conswin());
    if (!target) return;
    // Each `winputc` moves the cursor, so `curcol` is looked at again for every character. If the
    // text brings its own '\r' just as the row is full, none is added, and one line break results
    // instead of two.
    for (const char ch : text) {
        // A character in the buffer's last column would never be seen.
        if (target->curcol == widest_line && ch != '\r') {
            windows_.winputc(conswin(), '\r', consattr_);
        }
        windows_.winputc(conswin(), static_cast<unsigned char>(ch), consattr_);
    }
}

void desk::write_at(position where, std::string_view text, attribute attr) {
    // A column beyond the edge, or no window at all, gives a room of 0. With 79 buffer columns and
    // column 1 the room is 77, as the last column stays unused.
    const int room = room_from(where.col);
    if (room > 0) windows_.winputsatattr(conswin(), where, text.substr(0, room), attr);
}

int desk::room_from(int col) const {
    const winlib::window* target = windows_.winrec(conswin());
    return target ? std::max(target->bufcols - 1 - col, 0) : 0;
}

void desk::start_row_after(int row) {
    // The '\r' makes the step to the next row, because `row` + 1 would lie outside the buffer when
    // `row` is its last.
    windows_.wingotoxy(conswin(), {row, 0});
    say("\r");
}

int desk::cursorrow() const {
    const winlib::window* target = windows_.winrec(conswin());
    return target ? target->currow : 0;
}

void desk::clear() {
    windows_.winclear(conswin(), consattr_);
}

void desk::set_text_colour(int colour) {
    fgcolor_ = colour;
    // Keeps the background of the present attribute, which in a user window need not be
    // `bgcolor_`. `mainattr_` and the attributes in `userwin` stay as they were, and selecting a
    // window takes up its stored one again.
    consattr_ = text_attribute(fgcolor_, background_of(consattr_));
    windows_.winattrs(conswin(), all_in(consattr_));
}

void desk::define_user_window(const engine::window_definition& wanted) {
    // Looked up before anything changes, so a number outside 1 to 9 throws with the windows and
    // the selection untouched.
    user_window* entry = find_user_window(wanted.number);
    if (!entry) throw no_window_error();

    const attribute attr = text_attribute(fgcolor_, wanted.colour);
    paint(user_colours, attr);
    open_.selected = open_framed({wanted.row, wanted.column, far_edge(wanted.row, wanted.height),
                                  far_edge(wanted.column, wanted.width)},
                                 user_colours);
    // `entry` still holds the earlier window of this number here. It must be dealt with before the
    // next line overwrites the entry, or its number and place on the screen would be lost.
    if (entry->window != winlib::no_window) leave_behind(entry->window);
    *entry = {conswin(), attr};
}

void desk::select_user_window(int number) {
    const user_window* entry = find_user_window(number);
    if (entry && entry->window != winlib::no_window) {
        open_.selected = entry->window;
        consattr_ = entry->attr;
    } else {
        return_to_main_window();
    }
    windows_.winselect(conswin());
}

void desk::close_user_window(int number) {
    if (user_window* entry = find_user_window(number)) {
        windows_.winclose(std::exchange(*entry, {}).window);
    }
    return_to_main_window();
    windows_.winselect(conswin());
}

void desk::close_user_windows() {
    for (const user_window& entry : std::exchange(open_.userwin, {})) {
        windows_.winclose(entry.window);
    }
    // Areas of replaced windows have no window number left to close, so the screen beneath them is
    // restored by position.
    for (const box& area : std::exchange(open_.left_behind, {})) windows_.winrestore(area);
    return_to_main_window();
}

desk::user_window* desk::find_user_window(int number) {
    return number >= 1 && number <= user_window_count ? &open_.userwin[number - 1] : nullptr;
}

/// The replaced window stays on the screen, but its number is free for the next window.
void desk::leave_behind(window_number replaced) {
    // Copied first, because the record is not to be used once the window is forgotten.
    const box frame = windows_.winrec(replaced)->frame;
    windows_.winforget(replaced);
    // An area that lies wholly inside a listed one needs no entry: rows 3 to 8 are covered by rows
    // 2 to 10 if the columns are too. A larger area is added even when it covers a smaller one.
    const bool seen_before = std::ranges::any_of(
        open_.left_behind, [&](const box& area) { return area.encloses(frame); });
    if (!seen_before) open_.left_behind.push_back(frame);
}

window_number desk::open_framed(box frame, colour_set_number colours, int bufrows, int bufcols) {
    return open_window(windows_, {frame, {}, wopenflags, bufrows, bufcols, colours});
}

/// Gives the windows that open with a colour set one colour all over.
void desk::paint(colour_set_number colours, attribute attr) {
    winlib::colour_set& set = windows_.coloursets[colours];
    set.borderattr = set.textattr = set.titleattr = attr;
}

void desk::return_to_main_window() {
    open_.selected = open_.mainconswin;
    consattr_ = mainattr_;
}

}  // namespace kelvora::shell
