#pragma once

// Which pixels a line or a flood fill covers. How a pixel is read and set is left to the caller.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace kelvora::platform {

namespace detail {

/// A line that is no steeper than the diagonal. Each column's pixel is worked out by itself, so
/// the columns outside `clip` are never visited.
template <std::invocable<point> Plot>
void trace_shallow_line(point from, point to, const rect& clip, Plot plot) {
    if (to.x < from.x) std::swap(from, to);
    // Both are below 2^32, so their product fits.
    const std::uint64_t run = std::max<std::int64_t>(std::int64_t{to.x} - from.x, 1);
    const std::uint64_t rise = std::abs(std::int64_t{to.y} - from.y);
    const std::int64_t direction = to.y < from.y ? -1 : 1;

    for (int x = std::max(from.x, clip.left); x <= std::min(to.x, clip.right); ++x) {
        const std::uint64_t climbed = rise * static_cast<std::uint64_t>(std::int64_t{x} - from.x);
        const auto rows = static_cast<std::int64_t>((climbed + run / 2) / run);
        const point pixel{x, static_cast<int>(from.y + direction * rows)};
        if (clip.contains(pixel)) plot(pixel);
    }
}

}  // namespace detail

/// Calls `plot` once for every pixel of the line that lies in `clip`, both ends included. These are
/// Bresenham's pixels, going along the longer axis from its lower end, with ties stepping early.
template <std::invocable<point> Plot>
void trace_line(point from, point to, const rect& clip, Plot plot) {
    if (std::abs(std::int64_t{to.x} - from.x) >= std::abs(std::int64_t{to.y} - from.y)) {
        detail::trace_shallow_line(from, to, clip, plot);
    } else {
        detail::trace_shallow_line({from.y, from.x}, {to.y, to.x},
                                   {clip.top, clip.left, clip.bottom, clip.right},
                                   [&](point mirrored) {
                                       plot(point{mirrored.y, mirrored.x});
                                   });
    }
}

/// Finds the open pixels of `clip` that are joined to `seed` through their edges, and hands each
/// of them to `paint` once, in runs one row high. Painting need not close a pixel. A seed that is
/// not open fills nothing.
template <std::predicate<point> IsOpen, std::invocable<rect> Paint>
void flood_fill(point seed, const rect& clip, IsOpen is_open, Paint paint) {
    std::vector<bool> painted(static_cast<std::size_t>(clip.width()) * clip.height());
    const auto index = [&](point p) { return (p.y - clip.top) * clip.width() + p.x - clip.left; };
    const auto wanted = [&](point p) {
        return clip.contains(p) && !painted[index(p)] && is_open(p);
    };

    std::vector<point> seeds{seed};
    while (!seeds.empty()) {
        const point start = seeds.back();
        seeds.pop_back();
        if (!wanted(start)) continue;

        rect run{start.x, start.y, start.x, start.y};
        while (wanted({run.left - 1, start.y})) --run.left;
        while (wanted({run.right + 1, start.y})) ++run.right;
        std::fill_n(painted.begin() + index({run.left, start.y}), run.width(), true);
        paint(run);

        for (const int y : {start.y - 1, start.y + 1}) {
            bool in_run = false;
            for (int x = run.left; x <= run.right; ++x) {
                const bool was_in_run = std::exchange(in_run, wanted({x, y}));
                if (in_run && !was_in_run) seeds.push_back({x, y});
            }
        }
    }
}

}  // namespace kelvora::platform
