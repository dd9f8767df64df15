#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "klvtree/graphics_package.h"
#include "klvtree/text_cursor.h"

namespace kelvora::klvtree {

enum class hercules_screen {
    text,
    graphics,  ///< 720 x 348 in two colours
};

/// The graphics package of the Hercules card.
class hercules_graphics final : public graphics_package {
public:
    explicit hercules_graphics(platform::console& console);

    /// Clears the screen, even if its mode stays the same.
    void hercscreen(hercules_screen screen);
    void herccls();
    /// Writes `count` words from the start of the card's memory: pixels, or cells of text.
    void hercfill(std::uint16_t value, int count);
    /// Moves the lines of text up by one. The four rows of pixels below them stay.
    void hercscroll();

    int hercaddr(platform::point where) const { return memory().address(where); }
    /// Nothing, and false, for a pixel off the screen. Colours 1 to 15 are all the same.
    std::optional<int> hercpoint(platform::point where) const;
    bool hercpset(platform::point where, int colour);

    /// ASCII text of 8 x 8 pixels, which wraps and scrolls. Both return the new x.
    int hercputc(char character);
    int hercputs(std::string_view text);
    platform::point cursor() const { return cursor_.at; }
    void move_cursor(platform::point where) { cursor_.at = where; }

private:
    void plot(platform::point where, int colour) override { hercpset(where, colour); }

    platform::console& console_;
    text_cursor cursor_;
};

}  // namespace kelvora::klvtree
