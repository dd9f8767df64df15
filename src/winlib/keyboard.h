#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "winlib/window_stack.h"

namespace kelvora::winlib {

/// The keyboard as prompts read it: with a type-ahead queue, and with two hot keys that no caller
/// sees. F1 runs the help hook, if that is switched on; F2 lets the user move the current window.
class keyboard {
public:
    using hook = std::function<void()>;
    /// Where the user may take a window.
    using move_area = std::function<box(window_number)>;
    static constexpr std::size_t queue_size = 99;

    keyboard(platform::console& console, window_stack& windows)
        : console_(console), windows_(windows) {}

    /// Waits for the next key.
    keycode kbdget();
    /// Queues a key in front of all that are typed. False when the queue is full.
    bool kbdpush(keycode code);
    bool kbdready();
    /// Waits for a typed key, past the queue and the hot keys. An extended key takes two calls: the
    /// first gives 0 and the second the key, unless `kbdget` has been called in between.
    keycode getch();

    /// Lets the user move and resize a window with the arrow keys, within its move area. False for
    /// one that is not shown or is fixed.
    bool winmovekeys(window_number w);

    /// Each of these returns the setting that it replaces.
    bool sethotkey(bool on) { return std::exchange(hotkeyon_, on); }
    hook sethelpfunc(hook help) { return std::exchange(help_, std::move(help)); }
    /// The idle hook runs again and again while `kbdget` waits.
    hook setidlefunc(hook idle) { return std::exchange(idle_, std::move(idle)); }
    /// A key that ends a move besides Enter and Esc; 0 for none.
    keycode setmovekey(keycode code) { return std::exchange(movexkey_, code); }
    /// Without one, a window may go anywhere on the screen.
    move_area setmovearea(move_area area) { return std::exchange(area_, std::move(area)); }

private:
    keycode next_key();
    void run_help();
    box dragframe(window_number w, const window& dragged);

    platform::console& console_;
    window_stack& windows_;
    std::deque<keycode> queue_;
    std::optional<keycode> second_half_;
    hook help_;
    hook idle_;
    move_area area_;
    keycode movexkey_ = platform::key::ctrl('A');
    bool hotkeyon_ = false;
    bool inhelp_ = false;
    bool moving_ = false;
};

}  // namespace kelvora::winlib
