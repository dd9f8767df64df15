#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/graphics/canvas.h"
#include "data/graphics/mouse_driver.h"

namespace kelvora::data {

/// A list of choices that lies over the picture for as long as it lives. An empty row after the
/// last choice stands for none of them.
class pick_list {
public:
    /// The list has its top left at `corner`, or as near as lets it fit on the screen. Choices
    /// are cut to `width`, and those for which the screen has no room are left out.
    pick_list(canvas surface, std::vector<std::string> choices, position corner, int width);
    ~pick_list();
    pick_list(const pick_list&) = delete;
    pick_list& operator=(const pick_list&) = delete;

    /// The bar follows the pointer until the button is released.
    std::optional<std::string> pick_by_mouse(const mouse_state& press, mouse_driver& mouse);
    /// The bar follows Up and Down until Enter.
    std::optional<std::string> pick_by_keys(platform::console& keys);

private:
    int gpickcount() const { return static_cast<int>(gpickitems_.size()); }
    std::optional<std::string> picked() const;
    /// The outline around these rows of the list.
    rect outline(int first, int last) const;
    void gpickdraw() const;
    void gpickmove(int row);

    const canvas canvas_;
    std::vector<std::string> gpickitems_;
    platform::box cells_;
    platform::image covered_;
    int bar_ = 0;
};

}  // namespace kelvora::data
