#pragma once

// Names from the lower folders that every file of the shell uses.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/message_table.h"
#include "winlib/keyboard.h"

namespace kelvora::shell {

namespace key = platform::key;

using engine::message_table;
using engine::msg;
using platform::attribute;
using platform::box;
using platform::keycode;
using platform::position;
using winlib::window_number;

/// The flags of every framed window.
inline constexpr winlib::window_flags wopenflags = winlib::WF_BORDER | winlib::WF_SHOWN |
                                                   winlib::WF_SCROLL | winlib::single_border |
                                                   winlib::WF_CTRL;

/// The window library's colour sets, by what the shell uses them for.
enum colour_set_number {
    bare_colours = 0,
    dialog_colours,
    rule_colours,
    result_colours,
    user_colours = 5
};

/// Text in windows that pop up, and the item that the arrow keys are on.
inline constexpr attribute popup_attribute =
    platform::make_attribute(platform::colour::black, platform::colour::green);
inline constexpr attribute highlight_attribute =
    platform::make_attribute(platform::colour::dark_grey, platform::colour::light_grey);

/// A help line with the up, down, right and left arrows filled in.
inline std::string with_arrows(const message_table& messages, msg line) {
    return messages.format(line, '\x18', '\x19', '\x1A', '\x1B');
}

inline std::string with_blanks_for_underscores(std::string_view text) {
    std::string shown(text);
    std::ranges::replace(shown, '_', ' ');
    return shown;
}

}  // namespace kelvora::shell
