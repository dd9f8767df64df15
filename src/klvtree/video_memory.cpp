/*
 * Imitates the memory of a graphics card, with its rows of pixels spread over banks, and keeps the
 * console's pixel screen in step with it. Writes by offset and by pixel both change the bytes and
 * then the screen, while reads use the bytes alone. Setting the mode decides the bounds and the
 * bits per pixel on which the address arithmetic rests. In text mode the bounds are empty, which
 * keeps pixel writes away from a screen that is not there.
 */
#include "klvtree/video_memory.h"

#include <algorithm>
#include <bit>

namespace kelvora::klvtree {

using platform::point;
using platform::rect;

video_memory::video_memory(platform::console& console, int banks, int bytes_per_row)
    : console_(console), banks_(banks), bytes_per_row_(bytes_per_row), bytes_(banks * bank_size) {}

void video_memory::set_mode(int mode) {
    console_.set_mode(mode);
    const platform::pixel_screen* screen = console_.pixels();
    mode_ = mode;
    bounds_ = screen ? screen->bounds() : rect{0, 0, -1, -1};
    // The number of colours is a power of two: 2 gives 1 bit and 4 gives 2.
    bits_per_pixel_ = screen ? std::countr_zero(static_cast<unsigned>(screen->mode().colours)) : 1;
    std::ranges::fill(bytes_, 0);
}

// With 4 banks, 90 bytes per row and 8 pixels per byte, pixel (17, 5) is in bank 1 at 1 * 90 + 2 =
// 92. The bounds are not checked here, so callers that index bytes_ with the result do that first.
int video_memory::address(point pixel) const {
    return pixel.y % banks_ * bank_size + pixel.y / banks_ * bytes_per_row_ +
           pixel.x / pixels_per_group();
}

std::uint8_t video_memory::load(int offset) const {
    return offset >= 0 && offset < size() ? bytes_[offset] : 0;
}

void video_memory::store(int offset, std::uint8_t value) {
    if (offset < 0 || offset >= size()) return;
    bytes_[offset] = value;
    const int in_bank = offset % bank_size;
    // The reverse of address(): offset 92 of bank 1 gives x = 2 * 8 = 16 and y = 1 * 4 + 1 = 5.
    // Bytes past the last visible row are stored but not drawn.
    const point first{in_bank % bytes_per_row_ * pixels_per_group(),
                      in_bank / bytes_per_row_ * banks_ + offset / bank_size};
    if (!bounds_.contains(first)) return;
    for (point at = first; at.x < first.x + pixels_per_group(); ++at.x) {
        console_.pixels()->set(at, value >> shift_of(at));
    }
}

void video_memory::clear() {
    std::ranges::fill(bytes_, 0);
    if (platform::pixel_screen* screen = console_.pixels()) screen->fill(bounds_, 0);
}

// The leftmost pixel has the highest bits: with 2 bits per pixel, x = 5 is the second of its byte
// and is shifted by 8 - 2 * 2 = 4.
int video_memory::shift_of(point pixel) const {
    return byte_bits - bits_per_pixel_ * (pixel.x % pixels_per_group() + 1);
}

int video_memory::pixel(point where) const {
    return bounds_.contains(where) ? bytes_[address(where)] >> shift_of(where) & pixel_mask() : 0;
}

void video_memory::set_pixel(point where, int colour) {
    if (!bounds_.contains(where)) return;
    std::uint8_t& byte = bytes_[address(where)];
    const int shift = shift_of(where);
    byte = (byte & ~(pixel_mask() << shift)) | (colour & pixel_mask()) << shift;
    console_.pixels()->set(where, colour);
}

// The group may start at any x, not just at a byte's first pixel, so images need no alignment.
// Pixels off the screen count as 0.
std::uint8_t video_memory::group(point where) const {
    int bits = 0;
    for (int i = 0; i < pixels_per_group(); ++i) {
        bits = bits << bits_per_pixel_ | pixel({where.x + i, where.y});
    }
    return static_cast<std::uint8_t>(bits);
}

void video_memory::set_group(point where, std::uint8_t bits) {
    for (int i = 0; i < pixels_per_group(); ++i) {
        // The shift comes from the place in the group, not from where.x, because `bits` is laid
        // out from the group's own first pixel.
        set_pixel({where.x + i, where.y}, bits >> shift_of({i, 0}));
    }
}

void video_memory::add_label(rect area, std::uint8_t code, int colour) {
    if (!bounds_.overlaps(area)) return;
    console_.pixels()->add_label({area, code, static_cast<std::uint8_t>(colour)});
}

void video_memory::scroll_up(int rows, int distance) {
    platform::pixel_screen* screen = console_.pixels();
    if (!screen) return;
    // Rows are copied from the top down, so each is read before it is overwritten. With 344 rows
    // and a distance of 8, rows 336 to 343 become blank.
    for (int y = 0; y < rows; ++y) {
        const int to = address({0, y});
        const int from = address({0, y + distance});
        for (int i = 0; i < bytes_per_row_; ++i) {
            const std::uint8_t moved = y + distance < rows ? load(from + i) : 0;
            // A store redraws a whole byte of pixels, so equal bytes are skipped.
            if (moved != load(to + i)) store(to + i, moved);
        }
    }

    const rect area{0, 0, bounds_.right, rows - 1};
    // The labels are fetched before they are erased, then put back higher up; one that would start
    // above the screen is dropped.
    const std::vector<platform::label> labels = screen->labels_under(area);
    screen->erase_labels(area);
    for (platform::label moved : labels) {
        moved.area.top -= distance;
        moved.area.bottom -= distance;
        if (moved.area.top >= 0) screen->add_label(moved);
    }
}

}  // namespace kelvora::klvtree
