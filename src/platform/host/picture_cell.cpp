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

/// Marks of five by five pixels, such as the corners that the trace viewer puts on its overview,
/// must stand out. Lines, even two pixels thick, the edges of boxes a few pixels apart and small
/// circles hold no square of one colour as large.
constexpr int spot_size = 5;
constexpr int spot_reach = spot_size / 2;

/// Whether a pixel of `area` is the middle of a square of `spot_size` pixels of one colour that is
/// not `paper`. The square may reach into the cells around, since a spot that straddles cells has
/// its middle in one of them all the same. A shape of several colours, such as a button on a
/// panel, is left to the rule for filled shapes.
bool holds_spot(const pixel_screen& screen, const rect& area, std::uint8_t paper) {
    const rect middles = area.clipped_to(screen.bounds().grown_by(-spot_reach));
    const auto is_middle = [&](int x, int y) {
        const std::uint8_t ink = screen.at({x, y});
        if (ink == paper) return false;
        for (int row = y - spot_reach; row <= y + spot_reach; ++row) {
            if (std::ranges::count(screen.row(row).subspan(x - spot_reach, spot_size), ink) !=
                spot_size) {
                return false;
            }
        }
        return true;
    };
    for (int y = middles.top; y <= middles.bottom; ++y) {
        for (int x = middles.left; x <= middles.right; ++x) {
            if (is_middle(x, y)) return true;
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
    unsigned inked = 0;
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        if (quarters[i].inked > 0) inked |= 1U << i;
        if (2 * quarters[i].inked >= quarters[i].pixels) filled |= 1U << i;
    }
    // A spot shows as a block, so that it is not lost among the dots; and so does every quarter
    // with ink beside it, so that the lines and frames that pass the spot are not broken there.
    if (holds_spot(screen, area, paper)) return quarter_blocks[inked];
    // A line one pixel thick covers no more than half of the dots that it crosses.
    const bool solid = 2 * lit_dots.inked > lit_dots.pixels && filled != 0;
    return solid ? quarter_blocks[filled] : empty_braille + dots;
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
