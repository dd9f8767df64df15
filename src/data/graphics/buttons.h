#pragma once

// The display objects that answer YES or NO.

#include "data/graphics/dispobj.h"

namespace kelvora::data {

/// An invisible area that answers YES to every click.
class hotregion final : public dispobj {
public:
    hotregion(const declaration& declared, canvas surface);

    std::optional<std::string> click(const mouse_state& press, mouse_driver& mouse) override;
};

/// Goes from YES to NO, and from anything else to YES.
class toggle : public dispobj {
public:
    std::optional<std::string> click(const mouse_state& press, mouse_driver& mouse) final;

protected:
    using dispobj::dispobj;
};

/// A small round lamp.
class button final : public toggle {
public:
    button(const declaration& declared, canvas surface);

private:
    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;

    int rim_colour_;
};

/// A box with a label, which turns grey for NO.
class lbutton final : public toggle {
public:
    lbutton(const declaration& declared, canvas surface);

private:
    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;

    /// The label with a blank cell on either side.
    platform::box cells() const;

    position cell_;
    colour_pair colours_;
    std::string text_;
};

}  // namespace kelvora::data
