#include "platform/host/picture_cell.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kelvora::platform {
namespace {

constexpr int dot_rows = 4;
constexpr int dot_cols = 2;
constexpr char32_t empty_braille = U'\u2800';
constexpr std::array<std::array<unsigned, dot_cols>, dot_rows> braille_bits{
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};
/// By the quarters that are filled: 1 upper left, 2 upper right, 4 lower left, 8 lower right.
constexpr std::u32string_view quarter_blocks = U" ▘▝▀▖▌▞▛▗▚▐▜▄▙▟█";

/// How much of a piece of a cell is not paper.
struct coverage {
    int inked = 0;
    int pixels = 0;

    void operator+=(const coverage& other) {
        inked += other.inked;
        pixels += other.pixels;
    }
};

coverage cover(const pixel_screen& screen, terminal_layout::extent xs, terminal_layout::extent ys,
               std::uint8_t paper) {
    coverage found;
    for (int y = ys.first; y <= ys.last; ++y) {
        const auto pixels = screen.row(y).subspan(xs.first, xs.last - xs.first + 1);
        const int count = static_cast<int>(pixels.size());
        found += {count - static_cast<int>(std::ranges::count(pixels, paper)), count};
    }
    return found;
}

/// Whether a pixel of `xs` by `ys` is the middle of three by three pixels that are all ink: a
/// spot too thick to be a line, however small.
bool holds_spot(const pixel_screen& screen, terminal_layout::extent xs, terminal_layout::extent ys,
                std::uint8_t paper) {
    const rect inside = screen.bounds().grown_by(-1);
    const auto is_ink = [&](int x, int y) { return screen.at({x, y}) != paper; };
    for (int y = std::max(ys.first, inside.top); y <= std::min(ys.last, inside.bottom); ++y) {
        for (int x = std::max(xs.first, inside.left); x <= std::min(xs.last, inside.right); ++x) {
            if (is_ink(x - 1, y - 1) && is_ink(x, y - 1) && is_ink(x + 1, y - 1) &&
                is_ink(x - 1, y) && is_ink(x, y) && is_ink(x + 1, y) && is_ink(x - 1, y + 1) &&
                is_ink(x, y + 1) && is_ink(x + 1, y + 1)) {
                return true;
            }
        }
    }
    return false;
}

char32_t shape_of(const pixel_screen& screen, const rect& area, std::uint8_t paper) {
    unsigned dots = 0;
    coverage lit_dots;
    std::array<coverage, 4> quarters;
    for (int row = 0; row < dot_rows; ++row) {
        for (int col = 0; col < dot_cols; ++col) {
            const coverage dot = cover(screen, share_of({area.left, area.right}, col, dot_cols),
                                       share_of({area.top, area.bottom}, row, dot_rows), paper);
            quarters[row / 2 * dot_cols + col] += dot;
            if (dot.inked == 0) continue;
            dots |= braille_bits[row][col];
            lit_dots += dot;
        }
    }

    unsigned filled = 0;
    unsigned spotted = 0;
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        if (2 * quarters[i].inked >= quarters[i].pixels) filled |= 1U << i;
        const int col = static_cast<int>(i) % dot_cols;
        const int row = static_cast<int>(i) / dot_cols * 2;
        const terminal_layout::extent ys{share_of({area.top, area.bottom}, row, dot_rows).first,
                                         share_of({area.top, area.bottom}, row + 1, dot_rows).last};
        if (quarters[i].inked > 0 &&
            holds_spot(screen, share_of({area.left, area.right}, col, dot_cols), ys, paper)) {
            spotted |= 1U << i;
        }
    }
    // A line one pixel thick covers no more than half of the dots that it crosses. A spot, such
    // as a mark on a line, shows as a block, so that it is not lost among the dots.
    const bool solid = (2 * lit_dots.inked > lit_dots.pixels && filled != 0) || spotted != 0;
    return solid ? quarter_blocks[filled | spotted] : empty_braille + dots;
}

}  // namespace

std::optional<std::uint8_t> commonest_colour(const pixel_screen& screen, rect area,
                                             std::optional<std::uint8_t> except) {
    area = area.clipped_to(screen.bounds());
    if (area.empty()) return std::nullopt;
    std::array<int, 256> counts{};
    for (int y = area.top; y <= area.bottom; ++y) {
        for (const std::uint8_t pixel : screen.row(y).subspan(area.left, area.width())) {
            ++counts[pixel];
        }
    }
    if (except) counts[*except] = 0;
    const auto most = std::max_element(counts.begin(), counts.begin() + screen.mode().colours);
    if (*most == 0) return std::nullopt;
    return static_cast<std::uint8_t>(most - counts.begin());
}

terminal_cell picture_cell(const pixel_screen& screen, rect area) {
    const std::uint8_t corner = screen.at({area.left, area.top});
    if (cover(screen, {area.left, area.right}, {area.top, area.bottom}, corner).inked == 0) {
        return {.background = screen.palette(corner)};
    }
    const std::uint8_t paper = commonest_colour(screen, area).value_or(corner);
    const std::uint8_t ink = commonest_colour(screen, area, paper).value_or(corner);
    return {shape_of(screen, area, paper), screen.palette(ink), screen.palette(paper)};
}

terminal_layout::extent share_of(terminal_layout::extent whole, int index, int count) {
    const int length = whole.last - whole.first + 1;
    const int first = whole.first + index * length / count;
    return {first, std::max(first, whole.first + (index + 1) * length / count - 1)};
}

}  // namespace kelvora::platform
