/*
 * Works out the code that a key gives with Shift, Ctrl or Alt held. variants_of builds all four
 * codes for a key, by arithmetic for function keys, by character for printable ones and from a
 * table for the rest, and with_modifiers picks one of them.
 */
#include "platform/keys.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/ascii.h"

namespace kelvora::platform {
namespace {

struct key_variants {
    keycode plain;
    keycode shift;
    keycode ctrl;
    keycode alt;
};

// A row is found by its first code, so those must differ. A repeated plain code means that the
// modifier changes nothing there.
constexpr std::array<key_variants, 13> special_keys{{
    {key::backspace, key::backspace, key::ctrl_backspace, extended_key(0x0E)},
    {key::tab, key::shift_tab, extended_key(0x94), extended_key(0xA5)},
    {key::enter, key::enter, key::ctrl_enter, key::alt_enter},
    {key::home, key::home, key::ctrl_home, extended_key(0x97)},
    {key::page_up, key::page_up, key::ctrl_page_up, extended_key(0x99)},
    {key::left, key::left, key::ctrl_left, extended_key(0x9B)},
    {key::right, key::right, key::ctrl_right, extended_key(0x9D)},
    {key::end, key::end, key::ctrl_end, extended_key(0x9F)},
    {key::page_down, key::page_down, key::ctrl_page_down, extended_key(0xA1)},
    {key::up, key::up, key::up, extended_key(0x98)},
    {key::down, key::down, key::down, extended_key(0xA0)},
    {key::insert, key::insert, key::insert, extended_key(0xA2)},
    {key::del, key::del, key::del, extended_key(0xA3)},
}};

/// The keys of one keyboard row have consecutive scan codes.
struct keyboard_row {
    std::string_view characters;
    int first_scan_with_alt;
};

constexpr std::array<keyboard_row, 4> keyboard_rows{{
    {"1234567890-=", 0x78},
    {"qwertyuiop", 0x10},
    {"asdfghjkl", 0x1E},
    {"zxcvbnm", 0x2C},
}};

keycode with_alt(char character) {
    for (const keyboard_row& row : keyboard_rows) {
        const std::size_t index = row.characters.find(base::to_lower(character));
        if (index != std::string_view::npos) {
            // For 's' the index is 1 in the row that starts at 0x1E, giving 0x11F.
            return extended_key(row.first_scan_with_alt + static_cast<int>(index));
        }
    }
    return character;
}

key_variants variants_of(keycode plain) {
    // F1 is 0x13B, so n is 1 and its Shift code 0x154; a code with n outside 1 to 10 falls
    // through.
    if (const int n = plain - key::f(0); n >= 1 && n <= 10) {
        return {plain, key::shift_f(n), key::ctrl_f(n), key::alt_f(n)};
    }
    if (base::is_printable(plain)) {
        const char character = static_cast<char>(plain);
        // Ctrl with C becomes 3, while Ctrl with a digit leaves the digit.
        const keycode control = base::is_letter(character) ? key::ctrl(character) : plain;
        return {plain, base::to_upper(character), control, with_alt(character)};
    }
    const auto* special = std::ranges::find(special_keys, plain, &key_variants::plain);
    // Escape is not in the table, so it stays the same under each modifier.
    return special != special_keys.end() ? *special : key_variants{plain, plain, plain, plain};
}

}  // namespace

keycode with_modifiers(keycode plain, modifiers held) {
    const key_variants variants = variants_of(plain);
    if (held.alt) return variants.alt;
    if (held.ctrl) return variants.ctrl;
    return held.shift ? variants.shift : plain;
}

}  // namespace kelvora::platform
