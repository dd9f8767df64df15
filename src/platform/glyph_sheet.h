#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace kelvora::platform {

/// Reads a font from a text of pictures while the program is compiled. The glyphs stand eight to a
/// block, '#' for ink and '.' for paper, and ';' starts a comment. Each becomes a byte per row,
/// with the rightmost pixel in bit 0.
template <std::size_t Count, std::size_t Size>
consteval auto read_glyph_sheet(std::string_view sheet) {
    constexpr std::size_t per_block = 8;
    constexpr std::size_t per_line = per_block * Size;
    std::array<std::array<std::uint8_t, Size>, Count> glyphs{};
    std::size_t pixels = 0;
    bool in_comment = false;
    for (const char c : sheet) {
        in_comment = c == ';' || (in_comment && c != '\n');
        if (in_comment || (c != '#' && c != '.')) continue;
        const std::size_t line = pixels / per_line;
        auto& row = glyphs[line / Size * per_block + pixels % per_line / Size][line % Size];
        row = static_cast<std::uint8_t>(row << 1 | (c == '#' ? 1 : 0));
        ++pixels;
    }
    if (pixels != Count * Size * Size) throw std::length_error("the glyph sheet lacks pixels");
    return glyphs;
}

}  // namespace kelvora::platform
