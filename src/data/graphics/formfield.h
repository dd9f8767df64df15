#pragma once

#include "data/graphics/dispobj.h"
#include "data/graphics/shell_services.h"
#include "winlib/keyboard.h"

namespace kelvora::data {

/// A box in which the user types a value, or picks one if the variable has choices. Its label is
/// the variable's question, or else the declared one.
class formfield final : public dispobj {
public:
    /// Where the answers come from.
    struct input {
        platform::console& console;
        winlib::keyboard& keys;
        const shell_services& shell;
    };

    formfield(const declaration& declared, canvas surface, input from);

    std::optional<std::string> click(const mouse_state& press, mouse_driver& mouse) override;

private:
    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;

    /// The value's cells, and one more for the cursor.
    platform::box cells() const { return {cell_.row, cell_.col, cell_.row, cell_.col + width_}; }
    /// The label's cells and the gap after it.
    platform::box label_cells() const { return {cell_.row, label_start_, cell_.row, cell_.col}; }
    void blank(int edge_colour) const;
    /// What is typed into the field, without blanks around it; nothing after Esc or Tab.
    std::optional<std::string> typed() const;
    std::optional<std::string> gpicklist(const mouse_state& press, mouse_driver& mouse) const;

    input input_;
    position cell_;
    int width_;
    int colour_;
    std::string text_;
    int label_start_ = 0;
};

}  // namespace kelvora::data
