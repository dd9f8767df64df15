#pragma once

#include <cstdint>
#include <string_view>

#include "klvtree/graphics_package.h"
#include "klvtree/text_cursor.h"

namespace kelvora::klvtree {

enum class cga_screen {
    text,
    medium,  ///< 320 x 200 in four colours
    high,    ///< 640 x 200 in two
};

/// The graphics package of the CGA.
class cga_graphics final : public graphics_package {
public:
    explicit cga_graphics(platform::console& console);

    /// Text has 40 columns after the medium resolution, and 80 otherwise.
    void grscreen(cga_screen screen);
    /// Also puts the text cursor in the middle of the screen.
    void grcls();

    void grpset(platform::point where, int colour);
    int grpoint(platform::point where) const { return memory().pixel(where); }

    /// Text in capitals of 5 x 5 pixels, in the medium resolution only. Both return the new x.
    int grputc(char character);
    int grputs(std::string_view text);
    platform::point cursor() const { return cursor_.at; }
    void move_cursor(platform::point where) { cursor_.at = where; }

    /// Text as DOS writes it in the high resolution: in cells of 8 x 8, going on in the next row.
    void write_cells(platform::point where, std::string_view text);

private:
    void plot(platform::point where, int colour) override { grpset(where, colour); }
    bool has_small_text() const { return memory().mode() == platform::video_mode::cga_colour; }
    void draw_small_glyph(std::uint8_t code);

    platform::console& console_;
    text_cursor cursor_;
    bool forty_columns_ = false;
};

}  // namespace kelvora::klvtree
