#include "platform/pixel_screen.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kelvora::platform {
namespace {

constexpr std::array<graphics_mode, 11> graphics_modes{{
    {4, 320, 200, 4},
    {5, 320, 200, 4},
    {6, 640, 200, 2},
    {8, 720, 348, 2, 9, 14},
    {13, 320, 200, 16},
    {14, 640, 200, 16},
    {15, 640, 350, 2},
    {16, 640, 350, 16, 8, 14},
    {17, 640, 480, 2},
    {18, 640, 480, 16, 8, 19},
    {19, 320, 200, 256},
}};

constexpr int tallest_label = 19;

/// The sixteen colours, a ramp of sixteen greys, a cube of 6 x 6 x 6 colours, and black.
std::vector<rgb> full_palette(int colours) {
    const auto level = [](int step, int steps) {
        return static_cast<std::uint8_t>(step * 0xFF / (steps - 1));
    };
    std::vector<rgb> palette(pc_palette.begin(), pc_palette.end());
    for (int i = 0; i < 16; ++i) palette.push_back({level(i, 16), level(i, 16), level(i, 16)});
    for (int i = 0; i < 6 * 6 * 6; ++i) {
        palette.push_back({level(i / 36, 6), level(i / 6 % 6, 6), level(i % 6, 6)});
    }
    palette.resize(colours);
    return palette;
}

std::vector<rgb> default_palette(int colours) {
    const rgb black = pc_palette[colour::black];
    const rgb white = pc_palette[colour::white];
    switch (colours) {
    case 2: return {black, white};
    case 4:
        return {black, pc_palette[colour::light_cyan], pc_palette[colour::light_magenta], white};
    default: return full_palette(colours);
    }
}

point centre_of(rect area) {
    return {area.left + area.width() / 2, area.top + area.height() / 2};
}

pixel_screen::label_map::key_type place_of(const label& shown) {
    return {shown.area.top, shown.area.left};
}

}  // namespace

std::optional<graphics_mode> find_graphics_mode(int number) {
    const auto* found = std::ranges::find(graphics_modes, number, &graphics_mode::number);
    return found == graphics_modes.end() ? std::nullopt : std::optional(*found);
}

pixel_screen::pixel_screen(const graphics_mode& mode)
    : mode_(mode), pixels_(mode.width * mode.height), palette_(default_palette(mode.colours)) {}

void pixel_screen::fill(rect area, int colour) {
    area = area.clipped_to(bounds());
    if (area.empty()) return;
    for (int y = area.top; y <= area.bottom; ++y) {
        std::ranges::fill(row(y).subspan(area.left, area.width()), fit(colour));
    }
    erase_labels(area);
}

std::span<std::uint8_t> pixel_screen::row(int y) {
    return std::span(pixels_).subspan(y * mode_.width, mode_.width);
}

std::span<const std::uint8_t> pixel_screen::row(int y) const {
    return std::span(pixels_).subspan(y * mode_.width, mode_.width);
}

void pixel_screen::add_label(const label& added) {
    if (!added.area.overlaps(bounds())) return;
    erase_labels(added.area);
    if (added.ch == ' ' || !bounds().contains(centre_of(added.area))) return;
    labels_[place_of(added)] = {added.area, added.ch, fit(added.colour)};
}

std::vector<label> pixel_screen::labels_under(rect area) const {
    area = area.clipped_to(bounds());
    std::vector<label> found;
    auto next = labels_.lower_bound({area.top - tallest_label, std::numeric_limits<int>::min()});
    for (; next != labels_.end() && next->second.area.top <= area.bottom; ++next) {
        if (area.contains(centre_of(next->second.area))) found.push_back(next->second);
    }
    return found;
}

void pixel_screen::erase_labels(rect area) {
    for (const label& covered : labels_under(area)) labels_.erase(place_of(covered));
}

bool pixel_screen::operator==(const pixel_screen& other) const {
    return mode_.number == other.mode_.number && pixels_ == other.pixels_ &&
           palette_ == other.palette_ && labels_ == other.labels_;
}

}  // namespace kelvora::platform
