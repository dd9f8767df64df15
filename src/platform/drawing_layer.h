#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace kelvora::platform {

enum class shape_style { border, fill };

/// A piece of the picture, taken to be put back later or elsewhere.
struct image {
    /// Where it was taken from.
    rect area;
    std::vector<std::uint8_t> pixels;
    std::vector<label> labels;
};

/// Shapes and text on the console's screen, with a current colour and position for each.
///
/// Everything is clipped, and what lies outside the screen costs nothing. In a text mode, text goes
/// to the cells and pixel operations do nothing.
class drawing_layer {
public:
    explicit drawing_layer(console& screen) : console_(screen) {}

    /// Also resets every colour and position. False, and no change, when there is no such mode.
    bool set_mode(int mode);
    bool in_graphics() const { return console_.pixels() != nullptr; }
    /// A text mode counts as mode 3, with cells of 8 x 8 pixels.
    graphics_mode mode() const;
    /// All the text cells that the mode has room for.
    box text_bounds() const;
    rect pixels_of(const box& cells) const;
    /// Blanks the screen, and puts the text position at its top left.
    void clear();

    void set_colour(int colour) { pen_.colour = colour; }
    /// Changes how colour 0 looks, everywhere at once. In a text mode it lies behind later text.
    void set_background(int colour);

    void set_pixel(point where);
    void move_to(point where) { pen_.where = where; }
    void line_to(point end);
    /// Any two opposite corners may be given, here and for an ellipse.
    void rectangle(shape_style style, const rect& corners);
    void ellipse(shape_style style, const rect& corners);
    /// Paints outward from `seed`, over every colour but `boundary`.
    void flood(point seed, int boundary);

    /// The part of `area` that is on the screen.
    image get_image(const rect& area) const;
    /// Puts an image of this mode `shift` away from where it was taken.
    void put_image(const image& piece, point shift = {});

    void set_text_colour(int colour) { pen_.text_colour = colour; }
    /// Counted from the top left of the screen, also inside a text window.
    position text_position() const;
    void set_text_position(position where);
    /// Confines `write` to a window and goes to its top left, or frees it again.
    void set_text_window(std::optional<box> window);

    /// Flowing text, which goes on in the next row after '\r', '\n' or the right edge. What runs
    /// off the bottom scrolls the screen, but is lost in a text window.
    void write(std::string_view text);
    /// Text that stays in its row.
    void write_at(position where, std::string_view text);

private:
    struct pen {
        int colour = colour::white;
        point where;
        int text_colour = colour::light_grey;
        int text_background = colour::black;
        position text_where;
        /// The last column has just been written. The row ends only if more text follows.
        bool row_full = false;
        std::optional<box> text_window;
    };

    box text_area() const { return pen_.text_window.value_or(text_bounds()); }
    attribute text_attribute() const;
    void put_character(char ch);
    void start_row();
    void scroll();

    console& console_;
    pen pen_;
};

}  // namespace kelvora::platform
