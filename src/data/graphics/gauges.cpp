/*
 * Draws three level instruments and lets the user drag two of them. Values become pixel positions
 * through scaled, and a drag turns the final position back into a value through value_at. Both
 * hgauge and vgauge use one draw_level for new values and for drags, so the level follows the
 * pointer before the variable changes. The track takes no clicks and keeps its history in the
 * picture itself.
 */
#include "data/graphics/gauges.h"

namespace kelvora::data {
namespace {

constexpr int level_colour = colour::yellow;
constexpr int tick_colour = colour::light_grey;

constexpr rect bar{0, 0, 200, 8};
constexpr int bar_scale = bar.right;

constexpr rect column{1, 0, 11, 110};
constexpr int column_scale = 109;

constexpr rect chart{0, 0, 200, 50};
constexpr int chart_scale = chart.bottom;
constexpr int chart_step = 3;

/// Calls `show` for the press and every move after it, and returns what the release gave.
template <std::invocable<point> Show>
int drag(const mouse_state& press, mouse_driver& mouse, Show show) {
    // If no button is down, the loop is skipped and `show` runs once, at the position of the
    // press. The release position is shown as well, so the picture agrees with the result.
    mouse_state now = press;
    while (now.pressed) {
        show(now.where);
        now = mouse.follow_drag();
    }
    return show(now.where);
}

}  // namespace

std::optional<std::string> hgauge::click(const mouse_state& press, mouse_driver& mouse) {
    const int released = drag(press, mouse, [&](point pointer) {
        const int x = std::clamp(pointer.x - origin_.x, 0, bar_scale - 1);
        draw_level(x);
        return x;
    });
    // Positions 0 to 199 are passed on as 1 to 200, so the right end reaches the full scale. A
    // pointer 49 pixels from the origin gives 50 of 200.
    return value_at(released + 1, bar_scale);
}

void hgauge::draw_frame() {
    canvas_.mellipse(fill, colours_.colour2, at(rect{bar.right, 0, bar.right + 4, bar.bottom}));
    canvas_.mellipse(fill, colours_.colour1, at(rect{-3, 0, 1, bar.bottom}));
    for (int x = 0; x < bar_scale; x += 2) {
        // Every fourth tick is longer: those at 0, 8, 16 and so on.
        canvas_.mline(tick_colour, at(point{x, 0}), at(point{x, x % 8 == 0 ? -5 : -3}));
    }
}

void hgauge::draw_value(std::string_view value) {
    const int x = static_cast<int>(scaled(value, bar_scale));
    // The clickable area moves with the level: at x = 100 it spans 92 to 108, and the rest of the
    // bar ignores clicks.
    set_hit_box(at(rect{x - 8, 0, x + 8, 12}));
    draw_level(x);
}

void hgauge::erase() {
    canvas_.mrect(fill, colour::black, at(rect{-6, -5, 205, bar.bottom}));
}

void hgauge::draw_level(int x) const {
    canvas_.mrect(fill, colours_.colour1, at(rect{bar.left, 0, x, bar.bottom}));
    canvas_.mrect(fill, colours_.colour2, at(rect{x, 0, bar.right, bar.bottom}));
    canvas_.mline(level_colour, at(point{x, 0}), at(point{x, bar.bottom}));
}

std::optional<std::string> vgauge::click(const mouse_state& press, mouse_driver& mouse) {
    const int released = drag(press, mouse, [&](point pointer) {
        const int y = std::clamp(pointer.y - origin_.y, 0, column_scale);
        draw_level(y);
        return y;
    });
    // Pixel rows grow downward, so the row is inverted: row 0 gives 109 of 109, and row 109 gives
    // 0. draw_value inverts it the same way.
    return value_at(column_scale - released, column_scale);
}

void vgauge::draw_frame() {
    canvas_.mellipse(fill, colours_.colour1, at(rect{column.left, -3, column.right, 3}));
    canvas_.mellipse(fill, colours_.colour2, at(rect{column.left, 108, column.right, 114}));
    for (int y = 0; y <= column.bottom; y += 2) {
        canvas_.mline(tick_colour, at(point{14, y}), at(point{y % 4 == 0 ? 21 : 17, y}));
    }
}

void vgauge::draw_value(std::string_view value) {
    const int y = static_cast<int>(column_scale - scaled(value, column_scale));
    set_hit_box(at(rect{0, y - 4, 12, y + 4}));
    draw_level(y);
}

void vgauge::erase() {
    canvas_.mrect(fill, colour::black, at(rect{0, -5, 27, 115}));
}

void vgauge::draw_level(int y) const {
    canvas_.mrect(fill, colours_.colour1, at(rect{column.left, 0, column.right, y}));
    canvas_.mrect(fill, colours_.colour2,
                  at(rect{column.left, y + 1, column.right, column.bottom}));
    canvas_.mline(level_colour, at(point{column.left + 1, y}), at(point{column.right - 1, y}));
}

void track::draw_frame() {
    canvas_.panel(colours_.colour1, colours_.colour2, at(chart.grown_by(1)));
    for (int x = 0; x <= chart.right + 1; x += chart_step) {
        canvas_.mline(tick_colour, at(point{x, 53}), at(point{x, 56}));
    }
}

void track::draw_value(std::string_view value) {
    platform::drawing_layer& layer = canvas_.layer();
    // The strip from 3 to 200 moves to 0 to 197, dropping the oldest column. This must come before
    // the new column is painted over 198 to 200.
    layer.put_image(layer.get_image(at(rect{chart_step, 0, chart.right, chart.bottom})),
                    {-chart_step, 0});

    const int left = chart.right - chart_step + 1;
    const int y = static_cast<int>(chart_scale - scaled(value, chart_scale));
    canvas_.mrect(fill, colours_.colour1, at(rect{left, 0, chart.right, chart.bottom}));
    canvas_.mrect(fill, colours_.colour2, at(rect{left, y, chart.right, chart.bottom}));
    canvas_.mline(level_colour, at(point{left, y}), at(point{chart.right, y}));
    // The dot moves left with later shifts, leaving a mark in the level line for each value.
    canvas_.dot(colour::black, at(point{chart.right, y}));
}

void track::erase() {
    canvas_.mrect(fill, colour::black, at(rect{-2, -2, chart.right + 1, 58}));
}

}  // namespace kelvora::data
