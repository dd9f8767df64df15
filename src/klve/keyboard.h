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
/// What a pasted Tab becomes: text, as a Tab in a loaded file is. No key has this scan code.
inline constexpr keycode pasted_tab = platform::extended_key(0xFF);
}  // namespace key

/// The keys as the editor reads them, and the beep with which it refuses one.
class keyboard {
public:
    keyboard(platform::console& console, status_lines& status)
        : console_(console), status_(status) {}

    /// A key for the text, where control letters stand for cursor and command keys. A pasted line
    /// end breaks the line, as Ctrl-Enter does; only a typed Enter merely moves on. Characters
    /// left out of a paste are told of on the message row, until the next key is typed.
    keycode waitkey();
    /// A key as it was typed, for a prompt. While waiting, the key labels follow the modifier that
    /// is held. Characters left out of a paste are told of with a beep, since the message row
    /// holds the prompt.
    keycode rawkey();
    /// Drops a key that has been typed ahead, and tells whether there was one.
    bool pollkey();

    void beep() { console_.beep(); }

private:
    keycode next_key(bool in_text);

    platform::console& console_;
    status_lines& status_;
    /// Once for a paste, or for pastes with no key typed between them.
    bool told_of_losses_ = false;
};

}  // namespace kelvora::klve
