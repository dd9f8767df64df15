#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "klvtree/video_memory.h"

namespace kelvora::klvtree {

/// How new bits are combined with those on the screen.
enum class raster_operation { pset, preset, bit_xor, bit_or, bit_and };

struct imgslot {
    /// The bits of a row that grget and grput move.
    int width = 0;
    int height = 0;
    int bytes_per_row = 0;
    std::vector<std::uint8_t> buffer;
};

enum class get_result { copied, too_wide, too_tall, empty };

/// Seven places for pieces of the screen.
class image_slots {
public:
    explicit image_slots(video_memory& memory) : memory_(memory) {}

    /// A blank image, which is never given back; null when all slots are taken.
    imgslot* grimgalloc(int width, int height);
    /// Copies the rows of `area`: of each, from its left edge on, as many bits as the slot is wide.
    get_result grget(platform::rect area, imgslot& slot) const;
    /// Draws the whole slot, and returns to exclusive-or.
    void grput(platform::point corner, const imgslot& slot);

    /// Holds until the end of the next grput.
    void set_operation(raster_operation operation) { operation_ = operation; }
    /// Combines eight bits with the screen, except for the bits set in `keep`.
    void put_group(platform::point where, std::uint8_t bits, std::uint8_t keep = 0);

private:
    video_memory& memory_;
    std::array<std::optional<imgslot>, 7> slots_;
    raster_operation operation_ = raster_operation::bit_xor;
};

}  // namespace kelvora::klvtree
