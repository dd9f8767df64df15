/*
 * Numbers the sixteen colours and packs two of them into the attribute byte of a text cell. The
 * same numbers index pc_palette, so the order of the names and that of the palette entries must
 * stay in step.
 */
#pragma once

#include <array>
#include <cstdint>

namespace kelvora::platform {

/// The sixteen colours of the text screen and of the 16-colour graphics modes.
namespace colour {
enum : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white,
};
}  // namespace colour

/// Foreground in bits 0-3, background in bits 4-6, blinking in bit 7.
using attribute = std::uint8_t;

// Light grey on black gives 07h, and black on light grey 70h. A background of 8 to 15 sets bit 7,
// which is blink_bit.
constexpr attribute make_attribute(int foreground, int background) {
    return static_cast<attribute>((background & 0x0F) << 4 | (foreground & 0x0F));
}

inline constexpr attribute plain_attribute = make_attribute(colour::light_grey, colour::black);
inline constexpr attribute reverse_attribute = make_attribute(colour::black, colour::light_grey);
// Added to one of the first eight foregrounds, it gives the lighter one: red, 4, becomes
// light_red, 12.
inline constexpr attribute bright_bit = 0x08;
inline constexpr attribute blink_bit = 0x80;

struct rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const rgb&) const = default;
};

inline constexpr std::array<rgb, 16> pc_palette{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

}  // namespace kelvora::platform
