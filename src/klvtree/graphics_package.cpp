/*
 * Draws lines, boxes, circles, filled areas and glyphs for a graphics card. Lines and circles pass
 * each pixel to plot(), so the derived class decides what a colour does there, and painting draws
 * its runs as lines. Glyphs do not use plot() and write whole rows of pixels to the screen memory.
 */
#include "klvtree/graphics_package.h"

#include "platform/glyphs.h"
#include "platform/raster.h"

namespace kelvora::klvtree {
namespace {

using platform::point;
using platform::rect;

constexpr rect paintable{0, 0, 319, 199};

/// The rows that are as tall as `columns` are wide.
int rows_for(int columns, int mode) {
    // Makes up for pixels that are taller than they are wide: 60 columns match 5 * 60 / 12 = 25
    // rows in the high resolution and 50 in the other modes.
    return 5 * columns / (mode == platform::video_mode::cga_high ? 12 : 6);
}

}  // namespace

void graphics_package::grline(point from, point to, int colour) {
    platform::trace_line(from, to, memory_.bounds(), [&](point pixel) { plot(pixel, colour); });
}

void graphics_package::grbox(rect box, int colour) {
    grline({box.left, box.top}, {box.right, box.top}, colour);
    grline({box.right, box.top}, {box.right, box.bottom}, colour);
    grline({box.right, box.bottom}, {box.left, box.bottom}, colour);
    grline({box.left, box.bottom}, {box.left, box.top}, colour);
}

void graphics_package::grcircle(point centre, int radius, int colour) {
    const auto plot_mirrored = [&](int across, int up) {
        const int rows = rows_for(up, memory_.mode());
        for (const int dx : {across, -across}) {
            for (const int dy : {rows, -rows}) plot({centre.x + dx, centre.y + dy}, colour);
        }
    };
    int x = 0;
    int y = radius;
    // Walks one eighth of the circle with whole numbers only. x grows at each step, and y shrinks
    // when the error is not negative; swapping the two and changing signs gives the other eighths.
    for (int error = 3 - 2 * radius; x < y; ++x) {
        plot_mirrored(y, x);
        plot_mirrored(x, y);
        if (error >= 0) {
            error += 4 * (x - y) + 10;
            --y;
        } else {
            error += 4 * x + 6;
        }
    }
    // The loop stops before it draws the point where x meets y. A radius of 0 skips the loop, so
    // this draws the centre.
    if (x == y) plot_mirrored(x, y);
}

void graphics_package::grpaint(point seed, int fill, int border) {
    const auto is_open = [&](point pixel) {
        const int colour = memory_.pixel(pixel);
        return paintable.contains(pixel) && colour != fill && colour != border;
    };
    // A seed that cannot be painted gives way to its left neighbour, and this is tried once.
    if (!is_open(seed)) --seed.x;
    platform::flood_fill(seed, paintable, is_open, [&](rect run) {
        grline({run.left, run.top}, {run.right, run.top}, fill);
    });
}

void graphics_package::draw_glyph(point corner, std::uint8_t code) {
    constexpr int last = platform::glyph_size - 1;
    point at = corner;
    for (const std::uint8_t row : platform::glyph_of(code)) {
        memory_.set_group(at, row);
        ++at.y;
    }
    memory_.add_label({corner.x, corner.y, corner.x + last, corner.y + last}, code, 1);
}

}  // namespace kelvora::klvtree
