#pragma once

#include "data/graphics/instrument.h"

namespace kelvora::data {

/// A needle over a half circle of marks, with two arrow buttons that step the value down and up.
class meter final : public instrument {
public:
    meter(const declaration& declared, canvas surface);

    std::optional<std::string> click(const mouse_state& press, mouse_driver& mouse) override;

private:
    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;

    void draw_marks() const;
    void draw_needle(std::string_view value, int ink) const;

    int step_;
};

}  // namespace kelvora::data
