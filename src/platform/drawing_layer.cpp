/*
 * Draws shapes, images and text with one pen on whichever screen the console has at the moment.
 * Shapes and images need a pixel screen and draw nothing in a text mode, while text goes to either
 * kind. Each operation asks the console for its pixels anew, since setting a mode replaces them.
 * Pixel operations also decide what becomes of the labels that say which characters are shown:
 * strokes keep them, fills drop them, and images carry them along.
 */
#include "platform/drawing_layer.h"

#include <cmath>

#include "platform/glyphs.h"
#include "platform/raster.h"

namespace kelvora::platform {
namespace {

// Lets the arithmetic on cells work in a text mode too, where there is no pixel screen to ask.
constexpr graphics_mode text_mode{.number = video_mode::colour_text,
                                  .width = screen_cols * glyph_size,
                                  .height = screen_rows * glyph_size,
                                  .colours = pc_palette.size()};

// Corners may come in any order: {9, 5, 2, 1} becomes {2, 1, 9, 5}.
rect upright(const rect& corners) {
    const auto [left, right] = std::minmax(corners.left, corners.right);
    const auto [top, bottom] = std::minmax(corners.top, corners.bottom);
    return {left, top, right, bottom};
}

/// Unlike pixel_screen::fill, leaves the labels: a line through a character does not hide it.
void stroke(pixel_screen& screen, const rect& area, int colour) {
    const rect shown = area.clipped_to(screen.bounds());
    if (shown.empty()) return;
    for (int y = shown.top; y <= shown.bottom; ++y) {
        for (int x = shown.left; x <= shown.right; ++x) screen.set({x, y}, colour);
    }
}

/// How far inside the sides of `frame` its ellipse begins on row `y`. The row is measured where it
/// is widest, so that even the flattest ellipse touches all four sides.
int ellipse_inset(const rect& frame, int y) {
    const double across = (frame.right - frame.left) / 2.0;
    const double down = (frame.bottom - frame.top) / 2.0;
    // The half taken off keeps the sine below 1 on every row of the frame, so the root is never of
    // a negative number. A frame one row high returns on the next line, before the division by a
    // zero down.
    const double from_middle = std::abs(y - frame.top - down) - 0.5;
    if (from_middle <= 0) return 0;
    const double sine = from_middle / down;
    // In a frame from 0 to 10 both ways, row 0 has a sine of 4.5 / 5 = 0.9 and an inset of 2.82,
    // rounded to 3, so it runs from x = 3 to 7.
    const double inset = across * (1 - std::sqrt(1 - sine * sine));
    // The cap keeps the two ends from crossing when across is a half number: 4.5 would otherwise
    // round up to 5.
    return static_cast<int>(std::min(std::round(inset), across));
}

}  // namespace

bool drawing_layer::set_mode(int mode) {
    if (!console_.set_mode(mode)) return false;
    // A new mode starts with a fresh pen, whereas a failed call leaves the old one as it was.
    pen_ = {};
    if (in_graphics()) pen_.text_colour = colour::white;
    return true;
}

graphics_mode drawing_layer::mode() const {
    return in_graphics() ? console_.pixels()->mode() : text_mode;
}

box drawing_layer::text_bounds() const {
    const graphics_mode now = mode();
    // Boxes are inclusive and give the row first, unlike a rect, which gives x first. A mode of
    // 640 by 200 with cells of 8 by 8 has {0, 0, 24, 79}.
    return {0, 0, now.height / now.cell_height - 1, now.width / now.cell_width - 1};
}

rect drawing_layer::pixels_of(const box& cells) const {
    const graphics_mode now = mode();
    return {cells.left * now.cell_width, cells.top * now.cell_height,
            (cells.right + 1) * now.cell_width - 1, (cells.bottom + 1) * now.cell_height - 1};
}

void drawing_layer::clear() {
    if (pixel_screen* screen = console_.pixels()) {
        screen->fill(screen->bounds(), colour::black);
    } else {
        console_.text().clear(text_attribute());
    }
    set_text_position({});
}

void drawing_layer::set_background(int colour) {
    // The cast comes before the remainder so that a negative number still gives a valid entry: -1
    // becomes 15.
    const std::size_t entry = static_cast<unsigned>(colour) % pc_palette.size();
    if (pixel_screen* screen = console_.pixels()) {
        // Pixels of colour 0 that are already on the screen change with the palette. In a text
        // mode the new background affects only what is written or cleared later.
        screen->set_palette(0, pc_palette[entry]);
    } else {
        pen_.text_background = static_cast<int>(entry);
    }
}

void drawing_layer::set_pixel(point where) {
    if (pixel_screen* screen = console_.pixels()) screen->set(where, pen_.colour);
}

void drawing_layer::line_to(point end) {
    // The pen moves even when there are no pixels to draw on.
    const point start = std::exchange(pen_.where, end);
    if (pixel_screen* screen = console_.pixels()) {
        trace_line(start, end, screen->bounds(), [&](point p) { screen->set(p, pen_.colour); });
    }
}

void drawing_layer::rectangle(shape_style style, const rect& corners) {
    pixel_screen* screen = console_.pixels();
    if (!screen) return;
    const auto [left, top, right, bottom] = upright(corners);
    if (style == shape_style::fill) {
        screen->fill({left, top, right, bottom}, pen_.colour);
        return;
    }
    for (const int y : {top, bottom}) stroke(*screen, {left, y, right, y}, pen_.colour);
    for (const int x : {left, right}) stroke(*screen, {x, top, x, bottom}, pen_.colour);
}

void drawing_layer::ellipse(shape_style style, const rect& corners) {
    pixel_screen* screen = console_.pixels();
    if (!screen) return;
    const rect frame = upright(corners);
    // Only the rows are clipped here. The insets come from the whole frame, so an ellipse partly
    // off the screen keeps its shape.
    const rect shown = frame.clipped_to(screen->bounds());
    for (int y = shown.top; y <= shown.bottom; ++y) {
        const int inset = ellipse_inset(frame, y);
        const rect run{frame.left + inset, y, frame.right - inset, y};
        if (style == shape_style::fill) {
            screen->fill(run, pen_.colour);
        } else if (y == frame.top || y == frame.bottom) {
            stroke(*screen, run, pen_.colour);
        } else {
            // The border reaches in as far as the narrower neighbouring row, leaving no gap.
            const int next = std::max(ellipse_inset(frame, y - 1), ellipse_inset(frame, y + 1));
            // In the frame from 0 to 10, row 1 has an inset of 1 and row 0 one of 3, so the reach
            // is 1 and the border covers x = 1 and 2, meeting row 0 at 3.
            const int reach = std::max(next - inset - 1, 0);
            stroke(*screen, {run.left, y, run.left + reach, y}, pen_.colour);
            stroke(*screen, {run.right - reach, y, run.right, y}, pen_.colour);
        }
    }
}

void drawing_layer::flood(point seed, int boundary) {
    pixel_screen* screen = console_.pixels();
    if (!screen) return;
    // The mask keeps the boundary within the mode's colours: with four of them, 7 means 3.
    const int wall = boundary & (screen->mode().colours - 1);
    flood_fill(
        seed, screen->bounds(), [&](point p) { return screen->at(p) != wall; },
        [&](const rect& run) {
            // A fill would drop the labels before the loop could look at them. Characters in the
            // boundary colour are part of the wall and keep theirs, while the others lose them.
            stroke(*screen, run, pen_.colour);
            for (const label& met : screen->labels_under(run)) {
                if (met.colour != wall) screen->erase_labels(met.area);
            }
        });
}

image drawing_layer::get_image(const rect& area) const {
    const pixel_screen* screen = console_.pixels();
    if (!screen || !area.overlaps(screen->bounds())) return {};
    // The area kept is the clipped one, so its width is also the length of each stored row, on
    // which put_image relies.
    image piece{.area = area.clipped_to(screen->bounds()), .labels = screen->labels_under(area)};
    for (int y = piece.area.top; y <= piece.area.bottom; ++y) {
        const auto row = screen->row(y).subspan(piece.area.left, piece.area.width());
        piece.pixels.insert(piece.pixels.end(), row.begin(), row.end());
    }
    return piece;
}

void drawing_layer::put_image(const image& piece, point shift) {
    pixel_screen* screen = console_.pixels();
    const rect target = piece.area.moved_by(shift);
    if (!screen || piece.pixels.empty() || !target.overlaps(screen->bounds())) return;
    const rect shown = target.clipped_to(screen->bounds());
    for (int y = shown.top; y <= shown.bottom; ++y) {
        // Skips the rows and columns that fall off the screen. An image 10 pixels wide moved to x
        // = -3 starts its first visible row at pixel 3 and the next at 13.
        const int start = (y - target.top) * target.width() + shown.left - target.left;
        std::ranges::copy(std::span(piece.pixels).subspan(start, shown.width()),
                          screen->row(y).subspan(shown.left).begin());
    }
    // Old labels must go before the carried ones are added, or they would describe characters now
    // covered.
    screen->erase_labels(target);
    for (label carried : piece.labels) {
        carried.area = carried.area.moved_by(shift);
        // A label that would be partly off the screen is left behind, though its visible pixels
        // are still drawn.
        if (carried.area.clipped_to(screen->bounds()) == carried.area) screen->add_label(carried);
    }
}

position drawing_layer::text_position() const {
    // A full row reports the start of the next one, although the move itself waits for another
    // character.
    return pen_.row_full ? position{pen_.text_where.row + 1, text_area().left} : pen_.text_where;
}

void drawing_layer::set_text_position(position where) {
    pen_.text_where = where;
    // Placing the cursor cancels a row change that was still pending.
    pen_.row_full = false;
}

void drawing_layer::set_text_window(std::optional<box> window) {
    pen_.text_window = window;
    set_text_position({text_area().top, text_area().left});
}

void drawing_layer::write(std::string_view text) {
    const box area = text_area();
    for (const char ch : text) {
        const bool ends_row = ch == '\r' || ch == '\n';
        // Starting the row only now means that filling the last cell of the screen does not scroll
        // it. A line end after a full row starts one new row, not two, since start_row clears
        // row_full.
        if (ends_row || pen_.row_full) start_row();
        if (ends_row) continue;
        if (area.contains(pen_.text_where)) put_character(ch);
        // Compares the column just handled, then steps past it. The column advances even when the
        // character fell outside the area and was not drawn.
        pen_.row_full = pen_.text_where.col++ == area.right;
    }
}

// Ignores the text window and never wraps. Line ends are drawn as characters too, and whatever
// runs past the edge of the screen is dropped by put_character.
void drawing_layer::write_at(position where, std::string_view text) {
    set_text_position(where);
    for (const char ch : text) {
        put_character(ch);
        ++pen_.text_where.col;
    }
}

attribute drawing_layer::text_attribute() const {
    // Without the mask a background of 8 to 15 would make the text blink. Light grey on 15 is F7h
    // before it and 77h after.
    return make_attribute(pen_.text_colour, pen_.text_background) & ~blink_bit;
}

void drawing_layer::put_character(char ch) {
    const position where = pen_.text_where;
    if (!text_bounds().contains(where)) return;
    const auto code = static_cast<std::uint8_t>(ch);
    if (pixel_screen* screen = console_.pixels()) {
        const rect area = pixels_of({where.row, where.col, where.row, where.col});
        draw_character(*screen, {area.left, area.top}, code, pen_.text_colour);
    } else {
        console_.text().put(where, {code, text_attribute()});
    }
}

void drawing_layer::start_row() {
    // With a text window set nothing scrolls: the row number goes on rising, and write draws
    // nothing once it has left the area.
    const bool scrolls = !pen_.text_window && pen_.text_where.row == text_bounds().bottom;
    if (scrolls) scroll();
    set_text_position({pen_.text_where.row + (scrolls ? 0 : 1), text_area().left});
}

void drawing_layer::scroll() {
    const box all = text_bounds();
    if (pixel_screen* screen = console_.pixels()) {
        // get_image finishes its copy before put_image writes, so the overlap of old and new
        // places does no harm. Row 0 is overwritten, and the labels move up with their pixels.
        put_image(get_image(pixels_of({1, 0, all.bottom, all.right})), {0, -mode().cell_height});
        screen->fill(pixels_of({all.bottom, 0, all.bottom, all.right}), colour::black);
    } else {
        console_.text().scroll(all, 1, text_attribute());
    }
}

}  // namespace kelvora::platform
