#pragma once

#include <concepts>
#include <string_view>

#include "platform/drawing_layer.h"
#include "winlib/window_stack.h"

namespace kelvora::data {

namespace colour = platform::colour;
using platform::point;
using platform::position;
using platform::rect;
using enum platform::shape_style;

/// The drawing layer for those who name a colour with every shape. The last colour named stays
/// the layer's current one. In a text mode it shares the screen with the text windows.
class canvas {
public:
    canvas(platform::drawing_layer& layer, winlib::window_stack& windows)
        : layer_(layer), windows_(windows) {}

    platform::drawing_layer& layer() const { return layer_; }

    void mrect(platform::shape_style style, int ink, const rect& corners) const {
        layer_.set_colour(ink);
        layer_.rectangle(style, corners);
    }
    void mellipse(platform::shape_style style, int ink, const rect& corners) const {
        layer_.set_colour(ink);
        layer_.ellipse(style, corners);
    }
    /// A line from `start` through each of the other points.
    template <std::same_as<point>... Points>
    void mline(int ink, point start, Points... through) const {
        layer_.set_colour(ink);
        layer_.move_to(start);
        (layer_.line_to(through), ...);
    }
    /// A filled rectangle with a border.
    void panel(int inside, int edge, const rect& corners) const {
        mrect(fill, inside, corners);
        mrect(border, edge, corners);
    }
    void dot(int ink, point where) const {
        layer_.set_colour(ink);
        layer_.set_pixel(where);
    }
    /// A seed above or to the left of the screen is moved onto it.
    void flood(int ink, point seed, int boundary) const {
        layer_.set_colour(ink);
        layer_.flood({std::max(seed.x, 0), std::max(seed.y, 0)}, boundary);
    }
    void text(int ink, position where, std::string_view characters) const {
        layer_.set_text_colour(ink);
        layer_.write_at(where, characters);
    }
    /// In a text mode, where no rectangle can cover them, overwrites the cells with blanks.
    void blankrows(const platform::box& cells) const;
    /// In a text mode, gives cells that text was written to back to the windows: they show what
    /// the windows hold, and blanks where no window lies.
    void uncover(const platform::box& cells) const;

private:
    platform::drawing_layer& layer_;
    winlib::window_stack& windows_;
};

}  // namespace kelvora::data
