/*
 * Draws a boxed list over the picture, moves a bar through it by mouse or keys, and puts the
 * picture back on destruction. Both ways of picking go through gpickmove, which keeps the bar in
 * range, and picked, which turns its row into a choice or nothing.
 */
#include "data/graphics/pick_list.h"

#include <utility>

namespace kelvora::data {
namespace {

namespace key = platform::key;

constexpr int ink = colour::white;
constexpr int bar_colour = colour::cyan;

/// Where something of this length starts that should start at `wanted`, but end by `last`.
int fitted(int wanted, int length, int last) {
    // With a wanted start of 20, a length of 8 and a last cell of 24 this gives 17. Something too
    // long for the screen starts at 0.
    return std::max(std::min(wanted, last - length + 1), 0);
}

}  // namespace

pick_list::pick_list(canvas surface, std::vector<std::string> choices, position corner, int width)
    : canvas_(surface), gpickitems_(std::move(choices)) {
    const platform::box screen = canvas_.layer().text_bounds();
    // One row is held back for the empty one: a screen of 25 rows takes at most 24 choices.
    gpickitems_.resize(std::min(gpickcount(), screen.rows() - 1));
    for (std::string& item : gpickitems_) item = item.substr(0, width);

    const int rows = gpickcount() + 1;
    // A blank column on either side of the text, which is why gpickdraw starts one column in.
    const int cols = width + 2;
    const int top = fitted(corner.row, rows, screen.bottom);
    const int left = fitted(corner.col, cols, screen.right);
    cells_ = {top, left, top + rows - 1, left + cols - 1};
    // Must be saved before the first drawing, or the destructor would put back the list itself.
    covered_ = canvas_.layer().get_image(outline(0, gpickcount()));
    gpickdraw();
}

pick_list::~pick_list() {
    canvas_.layer().put_image(covered_);
}

std::optional<std::string> pick_list::pick_by_mouse(const mouse_state& press, mouse_driver& mouse) {
    const int row_height = canvas_.layer().mode().cell_height;
    for (mouse_state now = press;; now = mouse.follow_drag()) {
        // With cells 14 pixels high and the list's top at row 5, a y of 100 is screen row 7 and so
        // list row 2. Moving before the release is tested makes the place of release count.
        gpickmove(now.where.y / row_height - cells_.top);
        if (!now.pressed) return picked();
    }
}

std::optional<std::string> pick_list::pick_by_keys(platform::console& keys) {
    while (true) {
        switch (keys.read_key()) {
        case key::enter: return picked();
        case key::ctrl_c: platform::end_by_interrupt();
        case key::up:
        case 'H': gpickmove(bar_ - 1); break;
        case key::down:
        case 'P': gpickmove(bar_ + 1); break;
        default: break;
        }
    }
}

std::optional<std::string> pick_list::picked() const {
    if (bar_ == gpickcount()) return std::nullopt;
    return gpickitems_[bar_];
}

rect pick_list::outline(int first, int last) const {
    const rect inside = canvas_.layer().pixels_of(
        {cells_.top + first, cells_.left, cells_.top + last, cells_.right});
    return {inside.left, inside.top - 1, inside.right + 1, inside.bottom + 2};
}

void pick_list::gpickdraw() const {
    canvas_.mrect(fill, colour::black, outline(0, gpickcount()));
    for (int row = 0; row < gpickcount(); ++row) {
        canvas_.text(ink, {cells_.top + row, cells_.left + 1}, gpickitems_[row]);
    }
    canvas_.mrect(border, ink, outline(0, gpickcount()));

    const rect bar = outline(bar_, bar_);
    canvas_.mrect(border, ink, bar);
    // With fewer colours the bar would have the colour of its text.
    if (canvas_.layer().mode().colours >= std::ssize(platform::pc_palette)) {
        canvas_.flood(bar_colour, {bar.left + 2, bar.top + 1}, ink);
    }
}

void pick_list::gpickmove(int row) {
    // The upper limit is the empty row, one past the last choice.
    const int target = std::clamp(row, 0, gpickcount());
    // The whole list is drawn again, which also wipes out the old bar.
    if (std::exchange(bar_, target) != target) gpickdraw();
}

}  // namespace kelvora::data
