/*
 * Drives the two graphics cards and the sound call on a simulated machine. Each fixture starts
 * from a fresh memory_machine, and Cga and Hercules switch their card to graphics before the test
 * body runs. Drawing goes through the card; results are read back from its memory, as text from
 * the console's picture, or from the machine's record of bells and sleeps.
 */
#include <gtest/gtest.h>

#include "klvtree/cga_graphics.h"
#include "klvtree/hercules_graphics.h"
#include "klvtree/sound.h"
#include "picture_text.h"
#include "platform/memory/memory_machine.h"

namespace kelvora::klvtree {
namespace {

using platform::point;
using platform::rect;

class Package : public testing::Test {
protected:
    // pixels() is null in text mode, so this may be called only while graphics are on.
    const platform::pixel_screen& screen() const { return *machine.console.pixels(); }
    std::string colours(rect area) const { return colours_in(screen(), area); }

    platform::memory_machine machine;
};

class Cga : public Package {
protected:
    Cga() { cga.grscreen(cga_screen::medium); }

    cga_graphics cga{machine.console};
};

class Hercules : public Package {
protected:
    Hercules() { card.hercscreen(hercules_screen::graphics); }

    hercules_graphics card{machine.console};
};

TEST_F(Cga, InterleavesItsRowsAndPacksPixelsFromTheTopBit) {
    // Colour 7 keeps its low two bits, 3, and exclusive-or with 1 makes that 2. Row 3 is the
    // second row (80) of the odd bank at 0x2000; column 5 is the second pixel of byte 1, where 2
    // reads 0x20.
    cga.grpset({5, 3}, 7);
    cga.grpset({5, 3}, xor_colour | 1);
    EXPECT_EQ(cga.memory().load(0x2000 + 80 + 1), 0x20);
    EXPECT_EQ(cga.grpoint({5, 3}), 2);
    EXPECT_EQ(screen().at({5, 3}), 2);

    cga.grscreen(cga_screen::high);
    cga.grpset({639, 198}, 1);
    cga.grpset({632, 198}, 2);
    EXPECT_EQ(cga.memory().load(99 * 80 + 79), 0x01);
    EXPECT_EQ(cga.memory().load(0x2000 + 80 + 1), 0);
}

TEST_F(Cga, ReturnsToTextOfAsManyColumnsAsTheGraphicsHad) {
    for (const auto& [graphics, text] : {std::pair{cga_screen::medium, 0}, {cga_screen::high, 2}}) {
        cga.grscreen(graphics);
        cga.grscreen(cga_screen::text);
        cga.grbox({0, 0, 9, 9}, 1);
        EXPECT_EQ(cga.memory().mode(), text);
        EXPECT_EQ(machine.console.pixels(), nullptr);
    }
}

TEST_F(Cga, DrawsLinesAndCirclesThatSuitItsPixels) {
    cga.grline({13, 11}, {10, 10}, 3);
    EXPECT_EQ(colours({10, 10, 13, 11}), "33.. ..33");
    // The radius counts columns, and fewer rows go with it: 2 columns with 1 row here, 5 with 2 in
    // high resolution.
    cga.grcircle({22, 21}, 2, 1);
    EXPECT_EQ(colours({20, 19, 24, 23}), "..... .111. 1...1 .111. .....");

    cga.grscreen(cga_screen::high);
    cga.grcircle({5, 2}, 5, 1);
    EXPECT_EQ(colours({0, 0, 10, 4}),
              "...11111... .11.....11. 1.........1 .11.....11. ...11111...");
}

TEST_F(Cga, PaintsUpToTheBorderAndTheFillColour) {
    cga.grbox({0, 0, 6, 3}, 2);
    // The fill starts on this line, which already has its colour: columns 1 and 2 to the left are
    // painted, 4 and 5 to the right stay empty.
    cga.grline({3, 1}, {3, 2}, 1);
    cga.grpaint({3, 1}, 1, 2);
    EXPECT_EQ(colours({0, 0, 7, 3}), "2222222. 2111..2. 2111..2. 2222222.");

    cga.grscreen(cga_screen::high);
    cga.grpaint({0, 0}, 1, 1);
    EXPECT_EQ(colours({318, 199, 321, 199}), "11..");
}

TEST_F(Cga, PutsImagesWithEveryOperationAtAnyBitAndSparesTheBitsBeyond) {
    for (int x = 0; x < 8; ++x) cga.grpset({x + 1, 0}, x);
    imgslot& image = *cga.images().grimgalloc(10, 1);
    ASSERT_EQ(cga.images().grget({1, 0, 5, 0}, image), get_result::copied);

    using enum raster_operation;
    // The image is 0 1 2 3 0, put over a line of 1 that is redrawn each time: preset stores 3 2 1
    // 0 3 and bit_xor leaves 1 0 3 2 1. It covers columns 3 to 7, so the 1 at either end shows
    // that the neighbours are spared.
    for (const auto& [operation, result] : {std::pair{pset, "1.123.1"},
                                            {preset, "1321.31"},
                                            {bit_xor, "11.3211"},
                                            {bit_or, "1113311"},
                                            {bit_and, "1.1.1.1"}}) {
        cga.grline({0, 5}, {20, 5}, 1);
        cga.images().set_operation(operation);
        cga.images().grput({3, 5}, image);
        EXPECT_EQ(colours({2, 5, 8, 5}), result);
    }
    // set_operation holds for one grput. This one is exclusive-or over what bit_and left, 0 1 0 1
    // 0, and makes 0 0 2 2 0.
    cga.images().grput({3, 5}, image);
    EXPECT_EQ(colours({2, 5, 8, 5}), "1..22.1") << "exclusive-or again";
}

TEST_F(Cga, RefusesAnAreaThatDoesNotFitAndAnEighthImage) {
    imgslot& image = *cga.images().grimgalloc(8, 2);
    EXPECT_EQ(cga.images().grget({0, 0, 9, 1}, image), get_result::too_wide);
    EXPECT_EQ(cga.images().grget({0, 0, 8, 2}, image), get_result::too_tall);
    EXPECT_EQ(cga.images().grget({4, 0, 4, 1}, image), get_result::empty);
    // The image above holds the first of seven slots, so the eighth request gets null.
    for (int slot = 2; slot <= 8; ++slot) {
        EXPECT_EQ(cga.images().grimgalloc(1, 1) != nullptr, slot <= 7);
    }
}

TEST_F(Cga, NothingBeyondAnEdgeReachesVideoMemory) {
    cga.grpaint({0, 0}, 3, 3);
    imgslot& image = *cga.images().grimgalloc(16, 4);
    // Only the last four columns and last two rows of this 8 by 4 area lie on the screen and carry
    // colour 3. Put at {315, 197}, they begin at {319, 199}, the last pixel; the other corners put
    // the image wholly outside.
    cga.images().grget({-4, -2, 3, 1}, image);
    cga.grcls();
    for (const point corner : {point{315, 197}, {-8, 0}, {320, 9}, {0, 200}, {0, -4}}) {
        cga.images().grput(corner, image);
    }
    cga.grcircle({-9, -9}, 3, 1);
    cga.grline({320, 0}, {30000, 199}, 1);

    int bytes_set = 0;
    for (int offset = 0; offset < cga.memory().size(); ++offset) {
        bytes_set += cga.memory().load(offset) != 0 ? 1 : 0;
    }
    EXPECT_EQ(bytes_set, 1);
    EXPECT_EQ(cga.grpoint({319, 199}), 3);
}

TEST_F(Cga, WritesSmallCapitalsAndWrapsAfter53) {
    cga.move_cursor({1, 0});
    EXPECT_EQ(cga.grputs("aP\x80m"), 19);
    EXPECT_EQ(colours({1, 0, 17, 1}), ".33...333...3...3 3..3..3..3..33.33");
    EXPECT_EQ(cga.grputs("\f" + std::string(59, 'x') + '{'), 42);
    EXPECT_EQ(labels_at(screen(), 0), std::string(53, 'X'));
    EXPECT_EQ(labels_at(screen(), 6), "XXXXXX{");

    cga.grscreen(cga_screen::high);
    EXPECT_EQ(cga.grputs("a"), 42);
}

TEST_F(Cga, ObeysControlCodes) {
    // Tab stops are 48 columns apart, eight characters; from 312 the next would be 336, past the
    // edge, so a new line starts.
    const std::vector<std::tuple<point, char, point>> cases{
        {{20, 6}, '\b', {14, 6}},  {{5, 6}, '\b', {0, 6}},   {{24, 6}, '\t', {48, 6}},
        {{312, 6}, '\t', {0, 12}}, {{20, 6}, '\n', {0, 12}}, {{20, 6}, '\v', {0, 0}},
        {{20, 6}, '\f', {0, 0}},   {{20, 6}, '\r', {0, 6}},  {{20, 6}, '\a', {20, 6}},
    };
    for (const auto& [from, code, to] : cases) {
        cga.move_cursor(from);
        cga.grputc(code);
        EXPECT_EQ(cga.cursor(), to) << int{code};
    }
    EXPECT_EQ(machine.user.bells, 1);
    EXPECT_EQ(machine.user.slept.count(), 5 * 55);
}

TEST_F(Package, PlaysNotesAndRestsAndIgnoresTheRest) {
    // The first two sound, 12 is a rest that sleeps without a bell, and the last two do nothing.
    // Of the 120 asked for, two whole steps of 55 are slept.
    for (const auto& [semitone, octave] : {std::pair{0, 0}, {11, 7}, {12, 3}, {13, 3}, {0, 8}}) {
        grnote(machine.console, semitone, octave, 120);
    }
    EXPECT_EQ(machine.user.bells, 2);
    EXPECT_EQ(machine.user.slept.count(), 3 * 110);
}

TEST_F(Hercules, HasFourBanksAndIgnoresPixelsOffTheScreen) {
    EXPECT_EQ(card.hercaddr({17, 7}), 3 * 0x2000 + 90 + 2);
    // The pixel carries over from case to case, so their order matters. Only the low four bits of
    // a colour count: 8 flips the pixel, 0x10 puts it out.
    for (const auto& [colour, pixel] :
         {std::pair{2, 1}, {xor_colour, 1}, {xor_colour | 8, 0}, {xor_colour | 1, 1}, {0x10, 0}}) {
        card.hercpset({17, 7}, colour);
        EXPECT_EQ(card.memory().load(card.hercaddr({17, 7})), pixel * 0x40) << colour;
    }
    for (const point outside : {point{720, 0}, {0, 348}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(card.hercpset(outside, 1));
        EXPECT_EQ(card.hercpoint(outside), std::nullopt);
    }
}

TEST_F(Hercules, FillsPixelsOrCellsAndClearsBoth) {
    // The count is in words: 45 fill the 90 bytes of row 0, and the 46th starts the next row of
    // the same bank, row 4. The low byte 0xC0 comes first, then 0x01.
    card.hercfill(0x01C0, 46);
    EXPECT_EQ(colours({0, 4, 17, 5}), "11.............1.. ..................");
    card.herccls();
    EXPECT_EQ(card.hercpoint({0, 4}), 0);

    card.hercscreen(hercules_screen::text);
    card.hercfill(0x7041, 81);
    EXPECT_EQ(machine.console.text().at({1, 0}), (platform::cell{'A', 0x70}));
    card.herccls();
    EXPECT_EQ(machine.console.text().at({1, 0}), platform::cell{});
}

TEST_F(Hercules, TextReplacesWhatIsUnderItAndWrapsAfter89) {
    card.grline({0, 0}, {20, 0}, 1);
    card.move_cursor({3, 0});
    EXPECT_EQ(card.hercputs(" \xE1"), 11);
    EXPECT_EQ(colours({0, 0, 12, 0}), "111........11");

    // 704 is 88 * 8, the 89th and last character place, so `b` wraps. Tab stops are four
    // characters apart here.
    card.move_cursor({704, 8});
    card.hercputs("ab\tc");
    EXPECT_EQ(labels_at(screen(), 8), std::string(88, ' ') + 'a');
    EXPECT_EQ(labels_at(screen(), 16), "b   c");
}

TEST_F(Hercules, ScrollsForTextBelowTheLastLine) {
    // The 43 text lines use rows 0 to 343. Scrolling moves these up by 8 and blanks 336 to 343, so
    // the pixel of row 343 ends at 335 while row 344 keeps its own.
    card.grline({100, 340}, {100, 347}, 1);
    card.move_cursor({0, 336});
    card.hercputs("old\nnew");
    EXPECT_EQ(labels_at(screen(), 328), "old");
    EXPECT_EQ(labels_at(screen(), 336), "new");
    EXPECT_EQ(colours({100, 335, 100, 344}), "1 . . . . . . . . 1");
}

}  // namespace
}  // namespace kelvora::klvtree
