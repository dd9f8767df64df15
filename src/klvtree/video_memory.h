#pragma once

#include <cstdint>
#include <vector>

#include "platform/console.h"

namespace kelvora::klvtree {

/// The memory of a graphics card, whose every change shows on the console's picture.
///
/// Rows of pixels take turns among the banks, and the leftmost pixel of a byte is in its top bits.
/// Whatever is off the screen reads as 0 and is not written; in a text mode that is everything.
class video_memory {
public:
    static constexpr int bank_size = 0x2000;
    static constexpr int byte_bits = 8;

    video_memory(platform::console& console, int banks, int bytes_per_row);

    /// Also clears the screen.
    void set_mode(int mode);
    int mode() const { return mode_; }
    const platform::rect& bounds() const { return bounds_; }
    int bits_per_pixel() const { return bits_per_pixel_; }

    int size() const { return static_cast<int>(bytes_.size()); }
    /// The offset of the byte that holds a pixel of the screen.
    int address(platform::point pixel) const;
    std::uint8_t load(int offset) const;
    void store(int offset, std::uint8_t value);
    void clear();

    int pixel(platform::point where) const;
    /// Takes as many low bits of `colour` as a pixel has.
    void set_pixel(platform::point where, int colour);

    /// The eight bits from a pixel on, wherever in a byte that starts.
    std::uint8_t group(platform::point where) const;
    void set_group(platform::point where, std::uint8_t bits);
    int pixels_per_group() const { return byte_bits / bits_per_pixel_; }

    /// Tells a terminal which character the pixels of `area` show.
    void add_label(platform::rect area, std::uint8_t code, int colour);
    /// Moves the top `rows` rows up by `distance`, labels and all, and clears those left free.
    void scroll_up(int rows, int distance);

private:
    int shift_of(platform::point pixel) const;
    int pixel_mask() const { return (1 << bits_per_pixel_) - 1; }

    platform::console& console_;
    int banks_;
    int bytes_per_row_;
    std::vector<std::uint8_t> bytes_;
    int mode_ = 0;
    int bits_per_pixel_ = 1;
    platform::rect bounds_{0, 0, -1, -1};
};

}  // namespace kelvora::klvtree
