#pragma once

#include "klvtree/image_slots.h"
#include "klvtree/video_memory.h"

namespace kelvora::klvtree {

/// Added to a colour, combines it with the pixel by exclusive-or.
inline constexpr int xor_colour = 0x80;

/// What the packages of both cards have in common: shapes, drawn through the card's own pixel
/// routine, and images. Everything is clipped.
class graphics_package {
public:
    virtual ~graphics_package() = default;
    graphics_package(const graphics_package&) = delete;
    graphics_package& operator=(const graphics_package&) = delete;

    void grline(platform::point from, platform::point to, int colour);
    void grbox(platform::rect box, int colour);
    /// `radius` is the horizontal one; the vertical one makes up for the shape of the pixels.
    void grcircle(platform::point centre, int radius, int colour);
    /// Spreads over the pixels of neither colour, within the top left 320 x 200 whatever the mode.
    /// From a seed that has one of the two it starts at the pixel to the left.
    void grpaint(platform::point seed, int fill, int border);

    image_slots& images() { return images_; }
    const video_memory& memory() const { return memory_; }

protected:
    graphics_package(platform::console& console, int banks, int bytes_per_row)
        : memory_(console, banks, bytes_per_row) {}

    video_memory& video() { return memory_; }
    /// Replaces 8 x 8 pixels of a two-colour screen by a character.
    void draw_glyph(platform::point corner, std::uint8_t code);

private:
    virtual void plot(platform::point where, int colour) = 0;

    video_memory memory_;
    image_slots images_{memory_};
};

}  // namespace kelvora::klvtree
