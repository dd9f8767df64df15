/*
 * Checks that the characters' pictures differ from one another and that a cross of frame lines
 * spans its cell in four graphics modes.
 */
#include "platform/glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvora::platform {
namespace {

TEST(Glyphs, EveryCharacterButTheBlanksHasAPictureOfItsOwn) {
    // With the empty glyph in the set from the start, a blank counts as a repeat, while any other
    // character must bring a new picture.
    std::set<glyph> seen{glyph{}};
    for (int code = 0; code < 256; ++code) {
        const bool blank = code == 0 || code == ' ' || code == 0xFF;
        EXPECT_EQ(seen.insert(glyph_of(code)).second, !blank) << code;
    }
}

TEST(Glyphs, FillTheCellOfEveryModeAndFramesReachItsEdges) {
    constexpr std::uint8_t cross = 0xC5;
    for (const int number : {6, 8, 16, 18}) {
        SCOPED_TRACE(number);
        pixel_screen screen(find_graphics_mode(number).value());
        const rect cell{0, 0, screen.mode().cell_width - 1, screen.mode().cell_height - 1};
        screen.fill(screen.bounds(), 1);
        draw_character(screen, {0, 0}, cross, 1);

        int inked = 0;
        for (int y = 0; y <= cell.bottom; ++y) {
            for (int x = 0; x <= cell.right; ++x) inked += screen.at({x, y});
        }
        // The cell was filled with 1 before, so the count also shows that drawing clears the
        // background. The two arms share one pixel: a cell of 8 x 8 gives 8 + 8 - 1 = 15.
        EXPECT_EQ(inked, cell.width() + cell.height() - 1);
        EXPECT_EQ(screen.at({cell.right + 1, 0}) + screen.at({0, cell.bottom + 1}), 2);
        EXPECT_EQ(screen.labels_under(screen.bounds()), (std::vector<label>{{cell, cross, 1}}));
    }
}

}  // namespace
}  // namespace kelvora::platform
