#include "data/graphics/meter.h"

#include <cmath>

namespace kelvora::data {
namespace {

constexpr int default_step = 10;

constexpr rect housing{0, 0, 140, 49};
constexpr rect dial{10, 5, 130, 40};
constexpr rect hub{68, 33, 72, 37};
constexpr point pivot{70, 35};
constexpr float half_turn = 3.14159F;

/// The strip under the dial takes clicks, and steps the value at its two ends.
constexpr rect strip{0, 40, 137, 49};
constexpr int end_of_step_down = 11;
constexpr int start_of_step_up = 124;

/// An arrow button, laid out from its own corner.
struct arrow {
    point corner;
    int edge_colour;
    rect stem;
    int head_base;
    int head_tip;
    int inside_head;
};
constexpr arrow left_arrow{{0, 40}, colour::white, {8, 3, 12, 5}, 7, 1, 2};
constexpr arrow right_arrow{{127, 40}, colour::yellow, {1, 3, 5, 5}, 5, 12, 6};

void draw_arrow(const canvas& surface, const arrow& shape, point corner, int face) {
    const auto at = [&](int x, int y) { return point{corner.x + x, corner.y + y}; };
    surface.panel(face, shape.edge_colour, rect{0, 0, 13, 8}.moved_by(corner));
    surface.mrect(fill, colour::yellow, shape.stem.moved_by(corner));
    surface.mline(colour::yellow, at(shape.head_base, 1), at(shape.head_base, 7),
                  at(shape.head_tip, 4), at(shape.head_base, 1));
    surface.flood(colour::yellow, at(shape.inside_head, 4), colour::yellow);
}

/// An arm turned clockwise from pointing left. It is cut to whole pixels only where it ends.
struct arm {
    float dx;
    float dy;

    point end(point from) const {
        return {from.x + static_cast<int>(dx), from.y + static_cast<int>(dy)};
    }
};

/// Pixels are taller than wide, so an arm has one length across and another upward.
arm swung(float angle, float across, float upward) {
    return {-std::cos(angle) * across, -std::sin(angle) * upward};
}

}  // namespace

meter::meter(const declaration& declared, canvas surface)
    : instrument(declared, surface),
      step_(declared.text(5) ? base::truncate<std::int16_t>(declared.real(5)) : default_step) {
    set_hit_box(at(strip));
}

std::optional<std::string> meter::click(const mouse_state& press, mouse_driver& mouse) {
    mouse.mousewaitup();
    const bool up = press.reach.right - origin_.x >= start_of_step_up;
    const bool down = press.reach.left - origin_.x <= end_of_step_down;
    if (bound().values.empty() || !(up || down)) return std::nullopt;
    return written(static_cast<double>(base::read_integer(held_value())) + (up ? step_ : -step_));
}

void meter::draw_frame() {
    canvas_.panel(colours_.colour1, colour::white, at(housing));
    canvas_.panel(colours_.colour2, colour::white, at(dial));
    draw_marks();
    for (const arrow& shape : {left_arrow, right_arrow}) {
        draw_arrow(canvas_, shape, at(shape.corner), colours_.colour2);
    }
}

void meter::draw_value(std::string_view value) {
    draw_needle(held_value(), colours_.colour2);
    draw_needle(value, colour::light_red);
    canvas_.mellipse(border, colour::yellow, at(hub));
    canvas_.dot(colour::black, at(pivot));
}

void meter::erase() {
    canvas_.mrect(fill, colour::black, at(rect{0, 0, housing.right, housing.bottom + 1}));
}

/// Each mark is two dots, the second a little further out along the same arm.
void meter::draw_marks() const {
    constexpr float spacing = 0.2F;
    constexpr float further = 0.15F;
    for (float angle = 0; angle <= half_turn; angle += spacing) {
        const arm mark = swung(angle, 51, 26);
        const point inner = mark.end(at(pivot));
        canvas_.dot(colour::white, inner);
        canvas_.dot(colour::white, arm{further * mark.dx, further * mark.dy}.end(inner));
    }
}

void meter::draw_needle(std::string_view value, int ink) const {
    constexpr float barb_angle = 2.5F;
    const float angle = half_turn * scaled(value, 1);
    const point tip = swung(angle, 50, 25).end(at(pivot));
    canvas_.mline(ink, at(pivot), tip, swung(angle + barb_angle, 10, 5).end(tip));
    canvas_.mline(ink, tip, swung(angle - barb_angle, 10, 5).end(tip));
}

}  // namespace kelvora::data
