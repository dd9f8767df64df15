#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace kelvora::platform {

/// Video mode numbers that programs name. `default_text` stands for the adapter's own text mode.
namespace video_mode {
inline constexpr int default_text = -1;
inline constexpr int colour_text = 3;
inline constexpr int cga_colour = 4;
inline constexpr int cga_high = 6;
inline constexpr int monochrome_text = 7;
inline constexpr int hercules = 8;
}  // namespace video_mode

constexpr bool is_text_mode(int mode) {
    return (mode >= video_mode::default_text && mode <= video_mode::colour_text) ||
           mode == video_mode::monochrome_text;
}

struct graphics_mode {
    int number = 0;
    int width = 0;
    int height = 0;
    int colours = 0;
    int cell_width = 8;
    int cell_height = 8;
};

std::optional<graphics_mode> find_graphics_mode(int number);

/// A character that was drawn as pixels. A terminal cannot show those legibly, so it shows the
/// character itself.
struct label {
    rect area;
    std::uint8_t ch = ' ';
    std::uint8_t colour = 0;

    bool operator==(const label&) const = default;
};

/// The picture of a graphics mode: a colour number per pixel, and the labels among them.
/// Everything is clipped. Whoever draws over a label as a whole erases it too.
class pixel_screen {
public:
    /// Labels in reading order: by their top row of pixels, then by their left column.
    using label_map = std::map<std::pair<int, int>, label>;

    explicit pixel_screen(const graphics_mode& mode);

    const graphics_mode& mode() const { return mode_; }
    rect bounds() const { return {0, 0, mode_.width - 1, mode_.height - 1}; }

    /// 0 outside the screen.
    std::uint8_t at(point p) const {
        return bounds().contains(p) ? pixels_[p.y * mode_.width + p.x] : 0;
    }
    /// `colour` is taken modulo the mode's number of colours.
    void set(point p, int colour) {
        if (bounds().contains(p)) pixels_[p.y * mode_.width + p.x] = fit(colour);
    }
    /// Also erases the labels under `area`.
    void fill(rect area, int colour);

    /// Row `y`, which must be on the screen. Only colours of the mode may be stored in it.
    std::span<std::uint8_t> row(int y);
    std::span<const std::uint8_t> row(int y) const;

    /// How a colour number looks. Changing that changes the pixels already drawn.
    rgb palette(int colour) const { return palette_[fit(colour)]; }
    void set_palette(int colour, rgb value) { palette_[fit(colour)] = value; }

    const label_map& labels() const { return labels_; }
    /// Replaces the labels under it; a blank only erases them.
    void add_label(const label& added);
    /// A label is under an area that holds its centre.
    std::vector<label> labels_under(rect area) const;
    void erase_labels(rect area);

    bool operator==(const pixel_screen& other) const;

private:
    std::uint8_t fit(int colour) const {
        return static_cast<std::uint8_t>(colour & (mode_.colours - 1));
    }

    graphics_mode mode_;
    std::vector<std::uint8_t> pixels_;
    std::vector<rgb> palette_;
    label_map labels_;
};

}  // namespace kelvora::platform
