#pragma once

#include <cstdint>

namespace kelvora::platform {

/// 1..255 is a character of code page 437; 256 + scan code is an extended key. Never 0.
using keycode = int;

constexpr keycode extended_key(int scan) {
    return 0x100 + scan;
}
constexpr bool is_extended(keycode code) {
    return code >= 0x100;
}
constexpr int scan_code(keycode extended) {
    return extended & 0xFF;
}

namespace key {

/// The control character of a letter: `ctrl('C')`.
constexpr keycode ctrl(char letter) {
    return letter & 0x1F;
}

/// Function keys 1-10, alone and with a modifier.
constexpr keycode f(int n) {
    return extended_key(0x3A + n);
}
constexpr keycode shift_f(int n) {
    return extended_key(0x53 + n);
}
constexpr keycode ctrl_f(int n) {
    return extended_key(0x5D + n);
}
constexpr keycode alt_f(int n) {
    return extended_key(0x67 + n);
}

inline constexpr keycode ctrl_c = ctrl('C');
inline constexpr keycode backspace = 0x08;
inline constexpr keycode tab = 0x09;
inline constexpr keycode ctrl_enter = 0x0A;
inline constexpr keycode enter = 0x0D;
inline constexpr keycode escape = 0x1B;
inline constexpr keycode space = 0x20;
inline constexpr keycode ctrl_backspace = 0x7F;

inline constexpr keycode shift_tab = extended_key(0x0F);
inline constexpr keycode alt_enter = extended_key(0x1C);
inline constexpr keycode print_screen = extended_key(0x37);
inline constexpr keycode home = extended_key(0x47);
inline constexpr keycode up = extended_key(0x48);
inline constexpr keycode page_up = extended_key(0x49);
inline constexpr keycode left = extended_key(0x4B);
inline constexpr keycode right = extended_key(0x4D);
inline constexpr keycode end = extended_key(0x4F);
inline constexpr keycode down = extended_key(0x50);
inline constexpr keycode page_down = extended_key(0x51);
inline constexpr keycode insert = extended_key(0x52);
inline constexpr keycode del = extended_key(0x53);
inline constexpr keycode ctrl_left = extended_key(0x73);
inline constexpr keycode ctrl_right = extended_key(0x74);
inline constexpr keycode ctrl_end = extended_key(0x75);
inline constexpr keycode ctrl_page_down = extended_key(0x76);
inline constexpr keycode ctrl_home = extended_key(0x77);
inline constexpr keycode ctrl_page_up = extended_key(0x84);

/// Stands in for holding a modifier. The console keeps it for itself; no program ever reads it.
inline constexpr keycode f12 = extended_key(0x86);

}  // namespace key

/// The shift flags. When several are held, Alt counts before Ctrl and Ctrl before Shift.
struct modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const modifiers&) const = default;
};

/// The code that a PC keyboard gives for `plain` with `held` down; `plain` if it has no other.
keycode with_modifiers(keycode plain, modifiers held);

}  // namespace kelvora::platform
