/*
 * Three clickable objects that give their variable YES or NO. A click waits for the mouse button
 * to come up and returns the new value without drawing it; the picture changes when dispobj::draw
 * passes a value to draw_value. Drawing and erasing work from the hit box, which button sets in
 * its constructor and lbutton in draw_frame, before its first draw_value.
 */
#include "data/graphics/buttons.h"

#include "base/ascii.h"

namespace kelvora::data {
namespace {

constexpr std::string_view yes = "YES";
constexpr std::string_view no = "NO";

}  // namespace

hotregion::hotregion(const declaration& declared, canvas surface) : dispobj(declared, surface) {
    set_hit_box(
        {declared.integer(1), declared.integer(2), declared.integer(3), declared.integer(4)});
}

std::optional<std::string> hotregion::click(const mouse_state& /*press*/, mouse_driver& mouse) {
    mouse.mousewaitup();
    return std::string(yes);
}

std::optional<std::string> toggle::click(const mouse_state& /*press*/, mouse_driver& mouse) {
    mouse.mousewaitup();
    return std::string(base::nocase_equal(held_value(), yes) ? no : yes);
}

button::button(const declaration& declared, canvas surface)
    : toggle(declared, surface), rim_colour_(declared.colours(3).colour2) {
    // Declared at pixel (100, 50), the hit box runs from there to (112, 62).
    constexpr rect outline{0, 0, 12, 12};
    set_hit_box(outline.moved_by(declared.pixel(1)));
}

void button::draw_frame() {
    canvas_.mellipse(fill, rim_colour_, hit_box());
}

void button::draw_value(std::string_view value) {
    const rect lamp = hit_box().grown_by(-2);
    canvas_.mellipse(fill, base::nocase_equal(value, yes) ? colour::blue : colour::yellow, lamp);
    canvas_.mellipse(border, colour::light_magenta, lamp);
}

void button::erase() {
    canvas_.mrect(fill, colour::black, hit_box());
}

lbutton::lbutton(const declaration& declared, canvas surface)
    : toggle(declared, surface),
      cell_(declared.cell(1)),
      colours_(declared.colours(3)),
      text_(declared.text(5).value_or(declared.bound.name)) {}

platform::box lbutton::cells() const {
    // A four-letter label declared at cell column 10 takes columns 10 to 15, with the text itself
    // in 11 to 14.
    return {cell_.row, cell_.col, cell_.row, cell_.col + static_cast<int>(text_.size()) + 1};
}

void lbutton::draw_frame() {
    const rect inside = canvas_.layer().pixels_of(cells());
    set_hit_box({inside.left - 2, inside.top - 2, inside.right + 1, inside.bottom + 2});
}

void lbutton::draw_value(std::string_view value) {
    const auto [face, ink] = colours_;
    const rect& box = hit_box();
    canvas_.mrect(fill, colour::black, box);
    canvas_.text(ink, {cell_.row, cell_.col + 1}, text_);
    canvas_.mrect(border, ink, box);
    canvas_.mrect(border, ink, box.grown_by(1));
    // The flood stops at `ink`, so the border and the label must be drawn before it. Its seed lies
    // in the blank cell ahead of the label, clear of the letters.
    canvas_.flood(base::nocase_equal(value, no) ? colour::dark_grey : face,
                  {box.left + 4, box.top + 4}, ink);
}

void lbutton::erase() {
    uncover_text(cells());
    canvas_.mrect(fill, colour::black, hit_box().grown_by(2));
}

}  // namespace kelvora::data
