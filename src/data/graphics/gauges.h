#pragma once

// The instruments that show a level. Each has its two colours on the two sides of the level.

#include "data/graphics/instrument.h"

namespace kelvora::data {

/// A bar whose level the user can drag to the right.
class hgauge final : public instrument {
public:
    hgauge(const declaration& declared, canvas surface) : instrument(declared, surface) {}

    std::optional<std::string> click(const mouse_state& press, mouse_driver& mouse) override;

private:
    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;

    void draw_level(int x) const;
};

/// A column whose level the user can drag upward.
class vgauge final : public instrument {
public:
    vgauge(const declaration& declared, canvas surface) : instrument(declared, surface) {}

    std::optional<std::string> click(const mouse_state& press, mouse_driver& mouse) override;

private:
    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;

    void draw_level(int y) const;
};

/// A strip chart: each value adds a column at the right, and moves the older ones left.
class track final : public instrument {
public:
    track(const declaration& declared, canvas surface) : instrument(declared, surface) {}

private:
    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;
};

}  // namespace kelvora::data
