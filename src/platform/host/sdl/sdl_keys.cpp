/*
 * Translates SDL's keyboard input into key codes by two routes. key_of handles presses that stand
 * for a key or a Ctrl or Alt combination, and adds the modifiers; it returns nothing for presses
 * whose result should come as text. keys_of decodes that text from UTF-8 and keeps what the code
 * page can express.
 */
#include "platform/host/sdl/sdl_keys.h"

#include <algorithm>
#include <array>
#include <bit>

#include "base/ascii.h"
#include "platform/code_page.h"

namespace kelvora::platform {
namespace {

struct named_key {
    SDL_Keycode name;
    /// The key of the number pad that does the same while Num Lock is off.
    SDL_Keycode on_pad;
    keycode code;
};

// Fills on_pad for keys without a twin on the number pad; no pressed key has this code.
constexpr SDL_Keycode no_key = -1;
constexpr std::array<named_key, 17> named_keys{{
    {SDLK_RETURN, no_key, key::enter},
    {SDLK_KP_ENTER, no_key, key::enter},
    {SDLK_ESCAPE, no_key, key::escape},
    {SDLK_TAB, no_key, key::tab},
    {SDLK_BACKSPACE, no_key, key::backspace},
    {SDLK_PRINTSCREEN, no_key, key::print_screen},
    {SDLK_F12, no_key, key::f12},
    {SDLK_INSERT, SDLK_KP_0, key::insert},
    {SDLK_DELETE, SDLK_KP_PERIOD, key::del},
    {SDLK_END, SDLK_KP_1, key::end},
    {SDLK_DOWN, SDLK_KP_2, key::down},
    {SDLK_PAGEDOWN, SDLK_KP_3, key::page_down},
    {SDLK_LEFT, SDLK_KP_4, key::left},
    {SDLK_RIGHT, SDLK_KP_6, key::right},
    {SDLK_HOME, SDLK_KP_7, key::home},
    {SDLK_UP, SDLK_KP_8, key::up},
    {SDLK_PAGEUP, SDLK_KP_9, key::page_up},
}};

bool has(const SDL_Keysym& pressed, int flags) {
    // One of the given flags is enough: KMOD_CTRL | KMOD_LALT asks for either, not both.
    return (pressed.mod & flags) != 0;
}

std::optional<keycode> plain_key_of(const SDL_Keysym& pressed) {
    const SDL_Keycode name = pressed.sym;
    // SDL numbers F1 to F10 in sequence, so SDLK_F3 becomes key::f(3). F12 has its own entry in
    // the table.
    if (name >= SDLK_F1 && name <= SDLK_F10) return key::f(name - SDLK_F1 + 1);
    const auto* named = std::ranges::find_if(named_keys, [&](const named_key& each) {
        // With Num Lock on, a pad key finds no entry here and its digit arrives as text instead.
        return each.name == name || (each.on_pad == name && !has(pressed, KMOD_NUM));
    });
    if (named != named_keys.end()) return named->code;
    // On many keyboards the right Alt key types further characters.
    if (base::is_printable(name) && has(pressed, KMOD_CTRL | KMOD_LALT)) return name;
    return std::nullopt;
}

}  // namespace

std::optional<keycode> key_of(const SDL_Keysym& pressed) {
    const std::optional<keycode> plain = plain_key_of(pressed);
    if (!plain) return std::nullopt;
    return with_modifiers(*plain, {.shift = has(pressed, KMOD_SHIFT),
                                   .ctrl = has(pressed, KMOD_CTRL),
                                   .alt = has(pressed, KMOD_ALT)});
}

std::vector<keycode> keys_of(std::string_view text) {
    std::vector<keycode> keys;
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        const int marker_bits = std::countl_one(first);
        // The leading one bits of the first byte give the length of the sequence. ASCII has none
        // but still takes one byte, and without that minimum the loop would never end. substr
        // stops at the end of a text that is cut short.
        const std::string_view bytes = text.substr(0, std::max(marker_bits, 1));
        // The shift binds tighter than the mask. For the bytes C3 A9 there are 2 marker bits, the
        // mask is 1F and leaves 3, and the next byte makes it 3 << 6 | 29, which is E9 (all
        // hexadecimal but the counts).
        char32_t character = first & 0x7F >> marker_bits;
        for (const char next : bytes.substr(1)) character = character << 6 | (next & 0x3F);
        if (const auto code = from_unicode(character)) keys.push_back(*code);
        text.remove_prefix(bytes.size());
    }
    return keys;
}

}  // namespace kelvora::platform
