/*
 * Shows a form of numbers and yes/no values and lets the user move between its fields. runform
 * draws the fields and then follows the key that ended each readfield. A value is stored through
 * the field's pointer as soon as its field is left, not when the form is finished.
 */
#include "klve/forms.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "klve/layout.h"

namespace kelvora::klve {
namespace {

constexpr platform::position instructions_at{16, 21};
constexpr std::array<std::string_view, 3> instructions{
    "Next Position:       ENTER or Tab",
    "Previous Position:   Back Tab",
    "When All Values Are Set, Press End",
};

bool is_digit(char c) {
    return base::is_digit(c);
}

bool is_yes_or_no(char c) {
    return base::to_upper(c) == 'Y' || base::to_upper(c) == 'N';
}

std::string encodescrn(const fielddef& field) {
    if (const auto* number = std::get_if<int*>(&field.value)) return std::to_string(**number);
    return *std::get<bool*>(field.value) ? "y" : "n";
}

/// False when the number typed lay outside the field's limits, and the nearest one was taken.
bool decodescrn(const fielddef& field, std::string_view typed) {
    // The yes/no case looks at the first character, so `typed` must not be empty; readfield sees
    // to that.
    if (const auto* number = std::get_if<int*>(&field.value)) {
        // A number too large for an int is first cut to the int range, then to the field's limits.
        // With limits 0 and 40, typing 45 stores 40 and gives false.
        const int wanted = base::saturate<int>(base::read_integer(typed));
        **number = std::clamp(wanted, field.minimum, field.maximum);
        return **number == wanted;
    }
    *std::get<bool*>(field.value) = base::to_upper(typed.front()) == 'Y';
    return true;
}

}  // namespace

bool forms::runform(std::span<const fielddef> fields) {
    screen_.fill(text_area, {});
    for (const fielddef& field : fields) {
        screen_.write(field.label_at, field.label, plain);
        show_value(field, encodescrn(field), plain);
    }
    for (int i = 0; i < std::ssize(instructions); ++i) {
        screen_.write({instructions_at.row + i, instructions_at.col}, instructions[i], plain);
    }

    // There must be at least one field. The `up` and `down` of a field are indexes into `fields`.
    for (std::size_t current = 0;;) {
        switch (readfield(fields[current])) {
        case key::end: screen_.fill(text_area, {}); return true;
        // Fields left before Escape have been stored already, so a caller that wants to undo them
        // must pass pointers to a copy.
        case key::escape: return false;
        case key::up: current = fields[current].up; break;
        case key::down: current = fields[current].down; break;
        // Adding the size first keeps the unsigned index from going below zero: with three fields,
        // 0 leads to 2.
        case key::shift_tab: current = (current + fields.size() - 1) % fields.size(); break;
        default: current = (current + 1) % fields.size();
        }
    }
}

keycode forms::readfield(const fielddef& field) {
    const bool is_number = std::holds_alternative<int*>(field.value);
    const std::string old = base::to_upper(encodescrn(field));
    show_value(field, old, plain);
    const field_result typed = ask_.fieldedit({.where = {field.label_at.row, field.value_col},
                                               .max_length = is_number ? field.width : 1,
                                               .allowed = is_number ? is_digit : is_yes_or_no,
                                               .in_form = true});
    // Leaving a field empty keeps its value, and so does Escape, whatever was typed.
    if (typed.text.empty() || typed.ended_by == key::escape) {
        show_value(field, old, plain);
    } else if (!decodescrn(field, typed.text)) {
        // Shows the limit that was taken instead of the number typed. The key that ended the field
        // still counts, so the form moves on.
        show_value(field, encodescrn(field), bright);
        keys_.beep();
    }
    return typed.ended_by;
}

void forms::show_value(const fielddef& field, std::string_view text, platform::attribute attr) {
    const int row = field.label_at.row;
    // Cleared first, so that a shorter value leaves nothing of a longer one behind it.
    screen_.fill({row, field.value_col, row, field.value_col + field.width}, {});
    screen_.write({row, field.value_col}, text, attr);
}

}  // namespace kelvora::klve
