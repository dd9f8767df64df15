#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/graphics/canvas.h"
#include "data/graphics/declaration.h"
#include "data/graphics/mouse_driver.h"

namespace kelvora::data {

/// Something on the screen that shows a variable's value, or gives it one when clicked. It appears
/// with the first value that the variable gets.
class dispobj {
public:
    virtual ~dispobj() = default;

    engine::object_type type() const { return type_; }
    engine::variable& bound() const { return bound_; }
    bool drawn() const { return drawn_; }
    /// Where a click reaches it, once it is drawn.
    const rect& hit_box() const { return hit_box_; }

    /// Shows a value that the variable is about to get.
    void draw(std::string_view value) {
        if (!std::exchange(drawn_, true)) draw_frame();
        shown_as_text_ = !canvas_.layer().in_graphics();
        draw_value(value);
    }
    void eraseobj() {
        if (std::exchange(drawn_, false)) erase();
    }

    /// Sees a click through to its end, and returns the value that the variable is to get.
    virtual std::optional<std::string> click(const mouse_state& /*press*/,
                                             mouse_driver& /*mouse*/) {
        return std::nullopt;
    }

protected:
    dispobj(const declaration& declared, canvas surface)
        : canvas_(surface), type_(declared.type), bound_(declared.bound) {}

    /// The value that the variable holds; empty if it has none.
    std::string_view held_value() const {
        return bound_.values.empty() ? std::string_view() : bound_.values.front().text();
    }
    void set_hit_box(const rect& area) { hit_box_ = area; }
    /// Gives back the cells that the last value was written to in a text mode. What was drawn in
    /// a picture went with it, and the text screen now belongs to others.
    void uncover_text(const platform::box& cells) const {
        if (shown_as_text_) canvas_.uncover(cells);
    }

    const canvas canvas_;

private:
    virtual void draw_frame() {}
    virtual void draw_value(std::string_view /*value*/) {}
    virtual void erase() {}

    engine::object_type type_;
    engine::variable& bound_;
    bool drawn_ = false;
    bool shown_as_text_ = false;
    rect hit_box_{0, 0, -1, -1};
};

}  // namespace kelvora::data
