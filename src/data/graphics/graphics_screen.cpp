/*
 * Carries out the graphics statements of a rule base on one drawing layer and one mouse. gstmt
 * limits the coordinates and passes each statement on; gmode and textmode also have the shell put
 * its screen in order around the mode change. Results go back to the rule base as variables, set
 * through the inference engine.
 */
#include "data/graphics/graphics_screen.h"

namespace kelvora::data {
namespace {

using platform::shape_style;

/// The variables that the statements set.
constexpr std::string_view mode_was_set = "gmode";
constexpr std::string_view mouse_was_found = "mouse";
constexpr std::string_view press_x = "mousex";
constexpr std::string_view press_y = "mousey";

/// Far beyond any screen, and small enough for the distance between any two to fit an int.
int coordinate(int operand) {
    // Two limited values differ by at most 2,000,000,000, which is below the int maximum of
    // 2,147,483,647.
    constexpr int limit = 1'000'000'000;
    return std::clamp(operand, -limit, limit);
}

/// Rule bases count rows and columns from 1, and get the first for anything less.
int from_zero(int row_or_column) {
    return std::max(coordinate(row_or_column), 1) - 1;
}

}  // namespace

void graphics_screen::gstmt(engine::op_code code, int a, int b, int c, int d) {
    const platform::point where{coordinate(a), coordinate(b)};
    const platform::rect corners{where.x, where.y, coordinate(c), coordinate(d)};
    switch (code) {
    case engine::OP_GMODE: gmode(a); break;
    case engine::OP_TMODE: textmode(); break;
    case engine::OP_GCLS: layer_.clear(); break;
    case engine::OP_GCOLOR: layer_.set_colour(a); break;
    case engine::OP_GBCOLOR: layer_.set_background(a); break;
    case engine::OP_PSET: layer_.set_pixel(where); break;
    case engine::OP_MOVETO: layer_.move_to(where); break;
    case engine::OP_LINETO: layer_.line_to(where); break;
    case engine::OP_RECTANGLE: layer_.rectangle(shape_style::border, corners); break;
    case engine::OP_ELLIPSE: layer_.ellipse(shape_style::border, corners); break;
    case engine::OP_FILL: layer_.flood(where, c); break;
    // The column comes first in the statement but the row first in the position: operands 10 and 5
    // give row 4, column 9.
    case engine::OP_GLOCATE: layer_.set_text_position({from_zero(b), from_zero(a)}); break;
    case engine::OP_MOUSEON: mouse_.mousepresent = true; break;
    case engine::OP_MOUSEOFF: mouse_.mousepresent = false; break;
    case engine::OP_GETMOUSE: getmouse(); break;
    default: break;
    }
}

void graphics_screen::textmode() {
    shell_.restorescrn();
    layer_.set_mode(platform::video_mode::default_text);
    // The windows are opened after the mode change, so that they are drawn on the text screen.
    shell_.openwins();
}

void graphics_screen::gmode(int mode) {
    shell_.restorescrn();
    const bool was_set = layer_.set_mode(mode);
    if (!was_set) layer_.clear();
    // This also cancels an earlier MOUSEOFF.
    mouse_.mousepresent = mouse_.installed();
    inference_.assignval(mode_was_set, was_set ? "1" : "0");
    inference_.assignval(mouse_was_found, mouse_.installed() ? "-1" : "0");
}

void graphics_screen::getmouse() {
    // Without a mouse the wait could not end, so both variables keep their values.
    if (!mouse_.installed()) return;
    const platform::point pressed = mouse_.await_press().where;
    inference_.assignval(press_x, std::to_string(pressed.x));
    inference_.assignval(press_y, std::to_string(pressed.y));
}

}  // namespace kelvora::data
