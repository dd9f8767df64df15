/*
 * An input field with its label to the left. A click empties the box, takes an answer from
 * gpicklist or typed, and then draws the held value again; the new value goes back to the caller,
 * who has to assign it. draw_frame must run before the rest, since it sets the hit box and the
 * label start that blank, draw_value and erase rely on.
 */
#include "data/graphics/formfield.h"

#include <algorithm>

#include "base/text.h"
#include "data/graphics/pick_list.h"
#include "data/graphics/text_entry.h"

namespace kelvora::data {
namespace {

/// The blank cells between a label and its field.
constexpr int label_gap = 2;

}  // namespace

formfield::formfield(const declaration& declared, canvas surface, input from)
    : dispobj(declared, surface),
      input_(from),
      cell_(declared.cell(1)),
      width_(std::max(declared.integer(3), 0)),
      colour_(declared.integer(5)),
      text_(declared.text(4).value_or("")) {}

std::optional<std::string> formfield::click(const mouse_state& press, mouse_driver& mouse) {
    blank(colour_);
    // In a text mode even a variable with choices is answered by typing.
    const bool picks = !bound().choices.empty() && canvas_.layer().in_graphics();
    // An abandoned entry falls back on the held value, while an entry typed as empty stays empty
    // and gives no answer below.
    const std::string value =
        (picks ? gpicklist(press, mouse) : typed()).value_or(std::string(held_value()));
    // Nothing else redraws the field if its value stays the same.
    draw_value(held_value());
    if (value.empty()) return std::nullopt;
    return value;
}

void formfield::draw_frame() {
    const rect inside = canvas_.layer().pixels_of(cells());
    set_hit_box({inside.left - 1, inside.top - 2, inside.right + 1, inside.bottom + 2});

    std::string label(bound().question.present() ? bound().question.text() : text_);
    std::ranges::replace(label, '\r', ' ');
    // With the field at column 10, at most 8 characters remain, and "Name" starts at column 4. A
    // field at column 2 or less has no label.
    label = label.substr(0, std::max(cell_.col - label_gap, 0));
    label_start_ = label.empty() ? cell_.col : cell_.col - label_gap - std::ssize(label);
    canvas_.text(colour_ == colour::black ? colour::light_grey : colour_, {cell_.row, label_start_},
                 label);
}

void formfield::draw_value(std::string_view value) {
    blank(colour::white);
    canvas_.text(colour::white, cell_, value.substr(0, width_));
    // The text and the border are both white, so the flood colours the space around the letters.
    // The seed is one pixel above the text cells, where no letter can block it.
    canvas_.flood(colour_, {hit_box().left + 1, hit_box().top + 1}, colour::white);
}

void formfield::erase() {
    uncover_text({cell_.row, label_start_, cell_.row, cells().right});
    canvas_.mrect(fill, colour::black, canvas_.layer().pixels_of(label_cells()));
    canvas_.mrect(fill, colour::black, hit_box());
}

void formfield::blank(int edge_colour) const {
    canvas_.panel(colour::black, edge_colour, hit_box());
    canvas_.blankrows(cells());
}

std::optional<std::string> formfield::typed() const {
    std::optional<std::string> text = ginput(canvas_, input_.keys, cell_, width_);
    // As with a typed answer, blanks around a number would fail every comparison with it.
    if (text) *text = base::trim(*text);
    return text;
}

std::optional<std::string> formfield::gpicklist(const mouse_state& press,
                                                mouse_driver& mouse) const {
    std::vector<std::string> choices;
    // Choices are numbered from 1, and the first empty text ends the list.
    for (int n = 1;; ++n) {
        std::string choice = input_.shell.choicetext(n, bound());
        if (choice.empty()) break;
        choices.push_back(std::move(choice));
    }
    pick_list list(canvas_, std::move(choices), cell_, width_);
    // No button is down when the field was reached by Tab.
    return mouse.mousepresent && press.pressed ? list.pick_by_mouse(press, mouse)
                                               : list.pick_by_keys(input_.console);
}

}  // namespace kelvora::data
