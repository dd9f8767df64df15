/*
 * Translates between code page 437 and Unicode with two tables indexed by code, and encodes single
 * characters as UTF-8. The two directions differ: to_unicode gives pictures for the control codes,
 * while from_unicode does not look those pictures up.
 */
#include "platform/code_page.h"

#include <string_view>

#include "base/ascii.h"

namespace kelvora::platform {
namespace {

constexpr std::u32string_view control_pictures =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

constexpr std::u32string_view upper_half =
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

constexpr std::uint8_t house = 0x7F;
constexpr std::uint8_t upper_half_start = 0x80;
// A character too few or too many would shift the codes after it or let an index run past the end.
static_assert(control_pictures.size() == ' ' && upper_half.size() == upper_half_start);

}  // namespace

char32_t to_unicode(std::uint8_t code) {
    if (base::is_control(code)) return control_pictures[code];
    if (code == house) return U'⌂';
    // Code 82h, for example, is entry 2 of the table, é.
    return code < upper_half_start ? code : upper_half[code - upper_half_start];
}

std::optional<std::uint8_t> from_unicode(char32_t character) {
    if (character < upper_half_start) return static_cast<std::uint8_t>(character);
    const std::size_t index = upper_half.find(character);
    if (index == std::u32string_view::npos) return std::nullopt;
    return static_cast<std::uint8_t>(upper_half_start + index);
}

std::string to_utf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int continuations = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // Shifting leaves one leading 1 bit per byte of the sequence in the low eight bits, and the
    // cast drops the rest. For é, U+00E9, the lead byte is C0h | 3 = C3h and the loop adds A9h.
    const char32_t lead_mark = 0xFF80 >> continuations;
    std::string bytes{static_cast<char>(lead_mark | character >> (6 * continuations))};
    for (int i = continuations - 1; i >= 0; --i) {
        bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

}  // namespace kelvora::platform
