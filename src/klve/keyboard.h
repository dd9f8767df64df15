#pragma once

#include "klve/status_lines.h"
#include "platform/console.h"

namespace kelvora::klve {

using platform::keycode;

namespace key {
using namespace platform::key;

/// What Ctrl-T and Ctrl-Y become in the text.
inline constexpr keycode delete_word = platform::extended_key(0x8F);
inline constexpr keycode delete_line = platform::extended_key(0xAD);
}  // namespace key

/// The keys as the editor reads them, and the beep with which it refuses one.
class keyboard {
public:
    keyboard(platform::console& console, status_lines& status)
        : console_(console), status_(status) {}

    /// A key for the text, where control letters stand for cursor and command keys. A pasted line
    /// end breaks the line, as Ctrl-Enter does; only a typed Enter merely moves on.
    keycode waitkey();
    /// A key as it was typed. While waiting, the key labels follow the modifier that is held.
    keycode rawkey();
    /// Drops a key that has been typed ahead, and tells whether there was one.
    bool pollkey();

    void beep() { console_.beep(); }

private:
    platform::console& console_;
    status_lines& status_;
};

}  // namespace kelvora::klve
