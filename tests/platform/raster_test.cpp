/*
 * Checks the line tracer and the flood fill without a screen, by collecting what they hand to
 * their callbacks. Lines are compared with a plain step-by-step version written here, and fills
 * with mazes drawn as text or with a count of pixels.
 */
#include "platform/raster.h"

#include <gmock/gmock.h>

#include <climits>
#include <string>

namespace kelvora::platform {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

std::vector<point> traced(point from, point to, const rect& clip) {
    std::vector<point> pixels;
    trace_line(from, to, clip, [&](point p) { pixels.push_back(p); });
    return pixels;
}

/// The same line by an error term that is carried from pixel to pixel.
std::vector<point> stepped(point from, point to, const rect& clip) {
    // Pointers to members let one loop serve flat and steep lines: it takes one step along the
    // longer axis for each pixel and sometimes one across. At equal lengths, x is the longer axis.
    const bool steep = std::abs(to.x - from.x) < std::abs(to.y - from.y);
    const auto along = steep ? &point::y : &point::x;
    const auto across = steep ? &point::x : &point::y;
    // Always walking towards larger coordinates makes a line and its reverse choose the same
    // pixels.
    if (to.*along < from.*along) std::swap(from, to);
    const int run = to.*along - from.*along;
    const int rise = std::abs(to.*across - from.*across);

    std::vector<point> pixels;
    // For a run of 4 and a rise of 1 the error starts at -2 and is 0 at the second pixel, so the
    // step across comes before the third: (0,0), (1,0), (2,1), (3,1), (4,1).
    int error = 2 * rise - run;
    for (point p = from; p.*along <= to.*along; ++(p.*along), error += 2 * rise) {
        // Clipping only drops pixels; the error is carried on outside the clip, so the visible
        // part does not shift.
        if (clip.contains(p)) pixels.push_back(p);
        if (error < 0) continue;
        p.*across += to.*across < from.*across ? -1 : 1;
        error -= 2 * run;
    }
    return pixels;
}

TEST(Line, ChoosesBresenhamsPixelsInEveryDirectionWhateverIsClipped) {
    const rect clip{-5, -7, 8, 4};
    for (const point from : {point{0, 0}, point{-11, 9}}) {
        for (int x = -12; x <= 12; ++x) {
            for (int y = -12; y <= 12; ++y) {
                // Order is left open, because stepped may swap the ends.
                ASSERT_THAT(traced(from, {x, y}, clip),
                            UnorderedElementsAreArray(stepped(from, {x, y}, clip)))
                    << x << ',' << y;
            }
        }
    }
}

// The distance between these ends does not fit in an int, so stepped cannot serve as the reference
// here.
TEST(Line, CrossesTheScreenFromTheEndsOfTheIntegers) {
    EXPECT_THAT(traced({INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {0, 0, 2, 9}),
                ElementsAre(point{0, 0}, point{1, 1}, point{2, 2}));
}

/// Turns the dots that are joined to `seed` into stars.
std::vector<std::string> flooded(const std::vector<std::string>& rows, point seed) {
    const rect clip{0, 0, static_cast<int>(rows[0].size()) - 1, static_cast<int>(rows.size()) - 1};
    std::vector<std::string> result = rows;
    // The test for open pixels reads the untouched rows, not the result, so the fill gets no help
    // from its own paint and must remember where it has been. Painting a pixel twice, or painting
    // a wall, fails the check in the second callback.
    flood_fill(
        seed, clip, [&](point p) { return rows.at(p.y).at(p.x) == '.'; },
        [&](rect run) {
            for (int x = run.left; x <= run.right; ++x) {
                EXPECT_EQ(std::exchange(result[run.top][x], '*'), '.');
            }
        });
    return result;
}

TEST(FloodFill, GoesRoundIslandsButNotThroughCorners) {
    const std::vector<std::string> maze{
        "...#...#.",  //
        ".#.#.#.#.",  //
        ".....#..#",  //
        "######.#.",  //
    };
    // The dots in the last column touch the filled area only at corners, so they stay. The next
    // two seeds, on a wall and outside the clip, paint nothing.
    EXPECT_THAT(flooded(maze, {6, 3}),
                ElementsAre("***#***#.", "*#*#*#*#.", "*****#**#", "######*#."));
    EXPECT_EQ(flooded(maze, {3, 0}), maze);
    EXPECT_EQ(flooded(maze, {-1, 0}), maze);
}

TEST(FloodFill, FollowsACorridorThatWindsThroughAWholeScreen) {
    const rect screen{0, 0, 639, 479};
    // Even columns are open from top to bottom, and odd ones have a single gap, at the bottom or
    // the top in turn. That makes one long winding path of 320 columns of 480 pixels plus 320
    // gaps, and a pixel painted twice would spoil the sum.
    const auto is_open = [&](point p) {
        return p.x % 2 == 0 || p.y == (p.x % 4 == 1 ? screen.bottom : 0);
    };
    int painted = 0;
    flood_fill({0, 0}, screen, is_open, [&](rect run) { painted += run.width(); });
    EXPECT_EQ(painted, 320 * 480 + 320);
}

}  // namespace
}  // namespace kelvora::platform
