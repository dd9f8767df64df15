/*
 * Keeps pieces of the screen in a fixed set of slots and draws them back with a raster operation.
 * Both directions move eight bits at a time through the video memory, and a mask protects the bits
 * beyond the image's width in the last byte of a row. An operation that is set applies to the next
 * image drawn, after which exclusive-or returns.
 */
#include "klvtree/image_slots.h"

#include <algorithm>

namespace kelvora::klvtree {
namespace {

using platform::point;

constexpr int byte_bits = video_memory::byte_bits;

int bytes_for(int bits) {
    return (bits + byte_bits - 1) / byte_bits;
}

/// The bits of a row's byte that lie beyond the width of the image.
std::uint8_t spare_bits(const imgslot& slot, int byte) {
    // For a width of 10, byte 0 gives 0xFF >> 8 = 0, and byte 1, which holds two bits of the
    // image, gives 0xFF >> 2 = 0x3F.
    return static_cast<std::uint8_t>(0xFF >> std::min(slot.width - byte * byte_bits, byte_bits));
}

int combine(raster_operation operation, int screen, int bits) {
    switch (operation) {
    case raster_operation::pset: return bits;
    case raster_operation::preset: return ~bits;
    case raster_operation::bit_or: return screen | bits;
    case raster_operation::bit_and: return screen & bits;
    case raster_operation::bit_xor: break;
    }
    return screen ^ bits;
}

}  // namespace

imgslot* image_slots::grimgalloc(int width, int height) {
    if (width < 0 || height < 0) return nullptr;
    for (std::optional<imgslot>& slot : slots_) {
        if (slot) continue;
        const int bytes_per_row = bytes_for(width * memory_.bits_per_pixel());
        // The slots lie in an array and are never emptied, so the pointer stays valid as long as
        // this object lives.
        return &slot.emplace(imgslot{width, height, bytes_per_row,
                                     std::vector<std::uint8_t>(height * bytes_per_row)});
    }
    return nullptr;
}

get_result image_slots::grget(platform::rect area, imgslot& slot) const {
    if (area.right - area.left > slot.width) return get_result::too_wide;
    if (area.height() > slot.height) return get_result::too_tall;
    if (area.right <= area.left || area.height() <= 0) return get_result::empty;

    // Rows follow each other without gaps, bytes_for(width) apart, and grput reads them in the
    // same way. Rows of the slot below the area keep their old contents, which grput draws as
    // well.
    auto next = slot.buffer.begin();
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int byte = 0; byte < bytes_for(slot.width); ++byte) {
            const point from{area.left + byte * memory_.pixels_per_group(), y};
            *next++ = memory_.group(from) & ~spare_bits(slot, byte);
        }
    }
    return get_result::copied;
}

void image_slots::grput(point corner, const imgslot& slot) {
    auto next = slot.buffer.begin();
    for (int y = corner.y; y < corner.y + slot.height; ++y) {
        for (int byte = 0; byte < bytes_for(slot.width); ++byte) {
            const point to{corner.x + byte * memory_.pixels_per_group(), y};
            put_group(to, *next++, spare_bits(slot, byte));
        }
    }
    operation_ = raster_operation::bit_xor;
}

void image_slots::put_group(point where, std::uint8_t bits, std::uint8_t keep) {
    const std::uint8_t old = memory_.group(where);
    // With old 0xCC, bits 0xAA and keep 0x0F, pset gives 0x0C | 0xA0 = 0xAC. The inverted bits of
    // preset reach above the byte, but the conversion cuts them off.
    const std::uint8_t combined = (old & keep) | (combine(operation_, old, bits) & ~keep);
    if (combined != old) memory_.set_group(where, combined);
}

}  // namespace kelvora::klvtree
