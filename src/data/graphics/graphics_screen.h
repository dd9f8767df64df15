#pragma once

#include "data/graphics/mouse_driver.h"
#include "data/graphics/shell_services.h"
#include "engine/inference.h"
#include "platform/drawing_layer.h"

namespace kelvora::data {

/// The screen and the mouse as the graphics statements see them.
class graphics_screen final : public engine::graphics_statements {
public:
    graphics_screen(platform::console& console, engine::inference& inference, shell_services& shell)
        : layer_(console), mouse_(console), inference_(inference), shell_(shell) {}

    void gstmt(engine::op_code code, int a, int b, int c, int d) override;
    void gouttext(std::string_view text) override { layer_.write(text); }

    /// Whether a picture hides the text screen. GMODE closes the windows for a text mode too.
    bool in_graphics() const { return layer_.in_graphics(); }
    /// Returns to the text screen, with one fresh set of windows.
    void textmode();
    /// No more statements will run for now, so the terminal can have its mouse back.
    void release_mouse() { mouse_.listen(false); }

    platform::drawing_layer& layer() { return layer_; }
    mouse_driver& mouse() { return mouse_; }

private:
    void gmode(int mode);
    void getmouse();

    platform::drawing_layer layer_;
    mouse_driver mouse_;
    engine::inference& inference_;
    shell_services& shell_;
};

}  // namespace kelvora::data
