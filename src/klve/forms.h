#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "klve/prompts.h"

namespace kelvora::klve {

/// One labelled field of a form: a number, or a question that is answered with yes or no.
struct fielddef {
    std::string_view label;
    platform::position label_at;
    int value_col = 0;
    int width = 0;
    std::variant<int*, bool*> value;
    /// The fields that the Up and Down keys lead to.
    int up = 0;
    int down = 0;
    int minimum = 0;
    int maximum = 0;
};

/// Forms of settings, shown in place of the text.
class forms {
public:
    forms(platform::text_screen& screen, keyboard& keys, prompts& ask)
        : screen_(screen), keys_(keys), ask_(ask) {}

    /// Lets the user change the values, and tells whether the form was left with End and not with
    /// Esc. The values change either way, so they should belong to a copy.
    [[nodiscard]] bool runform(std::span<const fielddef> fields);

private:
    keycode readfield(const fielddef& field);
    void show_value(const fielddef& field, std::string_view text, platform::attribute attr);

    platform::text_screen& screen_;
    keyboard& keys_;
    prompts& ask_;
};

}  // namespace kelvora::klve
