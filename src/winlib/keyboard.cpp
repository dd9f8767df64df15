#include "winlib/keyboard.h"

#include <algorithm>

namespace kelvora::winlib {
namespace {

namespace key = platform::key;

constexpr keycode help_key = key::f(1);
constexpr keycode move_key = key::f(2);
constexpr platform::duration idle_interval{10};

constexpr box hint_box{24, 0, 24, 78};
constexpr position hint_start{0, 3};
constexpr std::string_view move_hint =
    " Use Arrows to Move Window -- Press End to Change Size -- Return to Quit";
constexpr std::string_view resize_hint =
    " Use Arrows to Change Size -- Press End to Move Window -- Return to Quit";

/// The outline takes the colour of the window's border, unless that is the colour of its
/// background, as it is in colour set 0.
constexpr attribute outline_attribute(attribute border) {
    const bool shows = (border & 0x0F) != (border >> 4 & 0x07);
    return shows ? border
                 : platform::make_attribute(platform::colour::white, platform::colour::black);
}

/// The smallest box that holds both.
constexpr box around(box a, box b) {
    return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
            std::max(a.right, b.right)};
}

/// The box after an arrow key, if the window can have it within `limits`; else the box as it was.
box after_key(box frame, keycode pressed, bool resizing, const window& dragged, box limits) {
    const int down = (pressed == key::down) - (pressed == key::up);
    const int across = (pressed == key::right) - (pressed == key::left);
    box next{frame.top, frame.left, frame.bottom + down, frame.right + across};
    if (!resizing) {
        next.top += down;
        next.left += across;
    }
    const int edges = 2 * border_width(dragged.flags);
    const bool fits_buffer =
        next.rows() - edges <= dragged.bufrows && next.cols() - edges <= dragged.bufcols;
    return fits_buffer && is_usable_box(next, dragged.flags) && limits.encloses(next) ? next
                                                                                      : frame;
}

}  // namespace

keycode keyboard::kbdget() {
    second_half_.reset();
    for (;;) {
        const keycode pressed = next_key();
        if (pressed == help_key && hotkeyon_ && help_ && !inhelp_) {
            run_help();
        } else if (pressed == move_key && windows_.opencount() > 0 && !moving_) {
            winmovekeys(windows_.curwin());
        } else {
            return pressed;
        }
    }
}

bool keyboard::kbdpush(keycode code) {
    if (queue_.size() >= queue_size) return false;
    queue_.push_back(code);
    return true;
}

bool keyboard::kbdready() {
    return !queue_.empty() || console_.key_waiting();
}

keycode keyboard::getch() {
    if (const auto pending = std::exchange(second_half_, std::nullopt)) return *pending;
    const keycode pressed = console_.read_key();
    if (!platform::is_extended(pressed)) return pressed;
    second_half_ = pressed;
    return 0;
}

bool keyboard::winmovekeys(window_number w) {
    const window* dragged = windows_.winrec(w);
    if (!dragged || !dragged->has(WF_SHOWN) || dragged->has(WF_FIXED)) return false;
    moving_ = true;
    windows_.winmove(w, dragframe(w, *dragged));
    moving_ = false;
    return true;
}

keycode keyboard::next_key() {
    // Without a user no key is ever waiting, so there is nothing to idle for.
    while (idle_ && console_.interactive() && !kbdready()) {
        idle_();
        console_.pause(idle_interval);
    }
    if (queue_.empty()) return console_.read_key();
    const keycode oldest = queue_.front();
    queue_.pop_front();
    return oldest;
}

void keyboard::run_help() {
    const window* current = windows_.winrec(windows_.curwin());
    const position cursor =
        current ? position{current->currow, current->curcol} : windows_.screen_cursor();
    inhelp_ = true;
    help_();
    inhelp_ = false;
    windows_.cursorto(cursor);
}

/// Only an outline follows the keys. Returns where the user left it.
box keyboard::dragframe(window_number w, const window& dragged) {
    box frame = dragged.frame;
    // A window that starts outside its area may stay as far out as it was.
    const box limits = around(area_ ? area_(w) : platform::whole_screen, frame);
    const auto hint = windows_.winopen(hint_box, {}, WF_SHOWN);
    if (!hint) return frame;

    for (bool resizing = false;;) {
        windows_.drawframe(frame, outline_attribute(dragged.colours.borderattr));
        windows_.winputsat(*hint, hint_start, resizing ? resize_hint : move_hint);
        const keycode pressed = kbdget();
        windows_.restoreframe(frame);
        if (pressed == key::enter || pressed == key::escape || pressed == movexkey_) break;
        if (pressed == key::end) resizing = !resizing;
        frame = after_key(frame, pressed, resizing, dragged, limits);
    }
    windows_.winclose(*hint);
    return frame;
}

}  // namespace kelvora::winlib
