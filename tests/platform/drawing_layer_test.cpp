/*
 * Draws through a drawing layer on a console in memory and reads back the pixels and the text. The
 * fixture sets mode 13, with 320 x 200 pixels and 40 x 25 characters; the last test switches to a
 * text mode, where shapes must leave no trace. What one step draws stays for the next, so the
 * checks within a test depend on their order.
 */
#include "platform/drawing_layer.h"

#include <gmock/gmock.h>

#include "platform/memory/memory_machine.h"
#include "support/picture_text.h"
#include "support/screen_text.h"

namespace kelvora::platform {
namespace {

using test::painted_area;
using test::picture_row;

class DrawingLayer : public testing::Test {
protected:
    DrawingLayer() { layer.set_mode(13); }

    const pixel_screen& screen() const { return *pc.console.pixels(); }

    memory_machine pc;
    drawing_layer layer{pc.console};
};

TEST_F(DrawingLayer, EllipsesTouchTheirFrameAndHoldAFillWhateverTheirShape) {
    for (const rect frame : {rect{10, 10, 22, 22}, rect{5, 7, 300, 12}, rect{40, 3, 45, 190},
                             rect{1, 1, 318, 198}, rect{9, 9, 11, 11}}) {
        layer.clear();
        layer.ellipse(shape_style::fill, frame);
        // A copy, since screen() refers to the live pixels, which the next clear() wipes.
        const pixel_screen filled = screen();
        EXPECT_EQ(painted_area(filled), frame);

        layer.clear();
        // Left and right are exchanged, as the corners may come in either order. The flood below
        // stops at the white outline, so a gap in it would let the colour out and the result would
        // differ from the filled shape.
        layer.ellipse(shape_style::border, {frame.right, frame.top, frame.left, frame.bottom});
        const point middle{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
        EXPECT_EQ(screen().at(middle), colour::black);
        layer.flood(middle, colour::white);
        EXPECT_TRUE(screen() == filled) << frame.width() << " x " << frame.height();
    }
}

TEST_F(DrawingLayer, ShapesFarLargerThanTheScreenAreClipped) {
    // A width of 2'000'000'001 still fits a 32-bit int, but a product of two such sizes does not.
    // Of the rectangle only the top edge, row 5, crosses the screen.
    constexpr int far = 1'000'000'000;
    layer.rectangle(shape_style::border, {-far, 5, far, far});
    EXPECT_EQ(painted_area(screen()), (rect{0, 5, 319, 5}));
    layer.ellipse(shape_style::border, {-far, -far, far, far});
    EXPECT_EQ(painted_area(screen()), (rect{0, 5, 319, 5}));
    layer.ellipse(shape_style::fill, {-far, -far, far, far});
    EXPECT_EQ(painted_area(screen()), screen().bounds());
}

TEST_F(DrawingLayer, AFloodSwallowsAllTextButThatOfTheBoundaryColour) {
    layer.write_at({1, 1}, "kept");
    layer.set_text_colour(colour::red);
    layer.write(" lost");
    layer.set_colour(colour::blue);
    layer.flood({0, 0}, colour::white);
    EXPECT_EQ(picture_row(screen(), 1), " kept");
}

TEST_F(DrawingLayer, AnImageBringsBackPixelsAndTextAlsoAtTheEdge) {
    layer.write_at({0, 0}, "under");
    layer.line_to({30, 30});
    const pixel_screen before = screen();
    const image saved = layer.get_image({-9, -9, 99, 40});
    layer.write_at({0, 2}, "on top");
    layer.put_image(saved);
    EXPECT_TRUE(screen() == before);
}

TEST_F(DrawingLayer, TextWrapsAndScrollsTheScreenButNotAWindow) {
    layer.set_text_position({23, 37});
    layer.write("abcdef\rghi");
    // The text abc fills row 23 up to column 39 and def wraps to row 24. The \r then starts a new
    // line, which scrolls the screen up by one row.
    EXPECT_EQ(picture_row(screen(), 22), std::string(37, ' ') + "abc");
    EXPECT_EQ(picture_row(screen(), 23), "def");
    EXPECT_EQ(picture_row(screen(), 24), "ghi");

    layer.set_text_window(box{1, 2, 3, 4});
    layer.write("123");
    EXPECT_EQ(layer.text_position(), (position{2, 2}));
    layer.write("\n4567890");
    // The wrap after 123 has already moved to row 2, and the \n behind it adds no further line:
    // 456 takes row 2, 789 takes row 3, and the 0 is dropped for want of a row.
    EXPECT_EQ(picture_row(screen(), 1), "  123");
    EXPECT_EQ(picture_row(screen(), 3), "  789");
    EXPECT_EQ(picture_row(screen(), 4), "");
}

TEST_F(DrawingLayer, InATextModeOnlyTextShows) {
    ASSERT_TRUE(layer.set_mode(video_mode::default_text));
    layer.set_text_colour(colour::yellow);
    layer.set_background(colour::blue);
    layer.write_at({2, 77}, "cut off");
    layer.rectangle(shape_style::fill, {0, 0, 639, 199});
    layer.ellipse(shape_style::fill, {0, 0, 639, 199});
    layer.flood({0, 0}, colour::red);
    layer.put_image(layer.get_image({0, 0, 639, 199}), {8, 8});
    EXPECT_EQ(test::screen_text(pc.console.text(), {2, 76, 3, 79}), " cut\n\n");
    // The background, blue or 1, is the high half of the byte, and the text colour, yellow or 14,
    // the low half.
    EXPECT_EQ(pc.console.text().at({2, 77}).attr, 0x1E);
}

}  // namespace
}  // namespace kelvora::platform
