/*
 * Integer value types for pixels and text cells, compared field by field. The far edge belongs to
 * the shape, so sizes add 1 and a default rect or box covers one unit, not none. Brace
 * initialisers depend on field order: rect begins with left, but box and position begin with the
 * vertical part.
 */
#pragma once

#include <algorithm>

namespace kelvora::platform {

/// A pixel.
struct point {
    int x = 0;
    int y = 0;

    bool operator==(const point&) const = default;
};

/// A rectangle of pixels, all four edges included.
struct rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool contains(point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    // Areas that do not meet give crossed edges: 0..3 against 5..9 becomes 5..3, of width -1,
    // which `overlaps` detects through `empty`.
    constexpr rect clipped_to(const rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr bool overlaps(const rect& other) const { return !clipped_to(other).empty(); }
    // A negative margin shrinks: 0..3 by -2 becomes 2..1, which is empty.
    constexpr rect grown_by(int margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    constexpr rect moved_by(point shift) const {
        return {left + shift.x, top + shift.y, right + shift.x, bottom + shift.y};
    }

    bool operator==(const rect&) const = default;
};

/// A cell of the text screen, counted from 0.
struct position {
    int row = 0;
    int col = 0;

    bool operator==(const position&) const = default;
};

/// A rectangle of text cells, all four edges included.
struct box {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    constexpr int rows() const { return bottom - top + 1; }
    constexpr int cols() const { return right - left + 1; }
    constexpr bool contains(position p) const {
        return p.row >= top && p.row <= bottom && p.col >= left && p.col <= right;
    }
    // Two opposite corners suffice only while the edges of `inner` are not crossed.
    constexpr bool encloses(const box& inner) const {
        return contains({inner.top, inner.left}) && contains({inner.bottom, inner.right});
    }

    bool operator==(const box&) const = default;
};

}  // namespace kelvora::platform
