/*
 * Turns a cell's two colours into what a terminal with a given number of colours can be asked for.
 * style_for picks one of four ways, from exact 24-bit values down to bold and reverse alone. The
 * middle two search for the smallest squared distance in red, green and blue. Nothing is kept
 * between calls.
 */
#include "platform/host/terminal_colours.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kelvora::platform {
namespace {

constexpr int true_colours = 1 << 24;

int distance(rgb a, rgb b) {
    const auto squared = [](int difference) { return difference * difference; };
    return squared(a.red - b.red) + squared(a.green - b.green) + squared(a.blue - b.blue);
}

int brightness(rgb colour) {
    return (colour.red + colour.green + colour.blue) / 3;
}

int nearest_of_256(rgb wanted) {
    constexpr int cube_start = 16;
    constexpr int greys_start = 232;
    constexpr int greys = 24;
    static constexpr std::array<std::uint8_t, 6> levels{0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

    const auto step_of = [](int level) {
        const auto error = [level](int candidate) { return std::abs(candidate - level); };
        return static_cast<int>(std::ranges::min_element(levels, {}, error) - levels.begin());
    };
    const int red = step_of(wanted.red);
    const int green = step_of(wanted.green);
    const int blue = step_of(wanted.blue);
    // The greys run 8, 18 and so on up to 238, and subtracting 3 rounds to the closest: brightness
    // 128 gives step 12, which is 128 again. The clamp holds 243 and up on the last step.
    const int grey = std::clamp((brightness(wanted) - 3) / 10, 0, greys - 1);
    const auto grey_level = static_cast<std::uint8_t>(8 + 10 * grey);

    const bool grey_is_nearer = distance(wanted, {grey_level, grey_level, grey_level}) <
                                distance(wanted, {levels[red], levels[green], levels[blue]});
    // For a grey of 128 the cube offers 135 at best, so 232 + 12 = 244 wins.
    return grey_is_nearer ? greys_start + grey : cube_start + 36 * red + 6 * green + blue;
}

int nearest_pc_colour(rgb wanted) {
    const auto error = [wanted](rgb candidate) { return distance(candidate, wanted); };
    return static_cast<int>(std::ranges::min_element(pc_palette, {}, error) - pc_palette.begin());
}

/// The PC has blue in its lowest bit, terminals have red there.
int to_ansi(int pc_colour) {
    constexpr std::array<int, 8> ansi{0, 4, 2, 6, 1, 5, 3, 7};
    return ansi[pc_colour & ~bright_bit];
}

terminal_style in_eight_colours(const terminal_cell& shown) {
    int foreground = nearest_pc_colour(shown.foreground);
    const int background = nearest_pc_colour(shown.background);
    // Not every terminal brightens bold text, and two shades of one colour would then be the same.
    if (foreground != background && to_ansi(foreground) == to_ansi(background)) {
        // Dark grey on black would come out as black on black, so such text turns light grey; on
        // light grey it turns black instead. Text whose nearest colour equals its background's is
        // left alone.
        const bool on_grey = to_ansi(background) == to_ansi(colour::light_grey);
        foreground = on_grey ? colour::black : colour::light_grey;
    }
    // The background loses its bright bit, while the foreground's survives as bold.
    return {to_ansi(foreground), to_ansi(background), (foreground & bright_bit) != 0};
}

int packed(rgb colour) {
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

}  // namespace

terminal_style style_for(const terminal_cell& shown, int colours) {
    if (colours >= true_colours) return {packed(shown.foreground), packed(shown.background)};
    if (colours >= 256) return {nearest_of_256(shown.foreground), nearest_of_256(shown.background)};
    if (colours >= 8) return in_eight_colours(shown);
    // The colours stay at -1, the terminal's defaults.
    return {.bold = shown.foreground == pc_palette[colour::white],
            .reverse = brightness(shown.background) > brightness(shown.foreground)};
}

}  // namespace kelvora::platform
