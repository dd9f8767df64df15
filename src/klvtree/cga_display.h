#pragma once

#include "klvtree/cga_graphics.h"
#include "klvtree/display.h"

namespace kelvora::klvtree {

/// The overview is in colour and the detail view in the high resolution. The mark is a filled
/// rectangle, put on by exclusive-or.
class cga_display final : public display {
public:
    explicit cga_display(platform::console& console) : cga_(console) {}

    void open(view shown) override;
    void clear() override { cga_.grcls(); }
    void close() override;

    graphics_package& graphics() override { return cga_; }
    void write(platform::point where, std::string_view text) override;

    void makemark(platform::rect area) override;
    void showmark(platform::rect area) override { togglemark(area); }
    void hidemark(platform::rect area) override { togglemark(area); }

private:
    void togglemark(platform::rect area);

    cga_graphics cga_;
    view shown_ = view::overview;
    imgslot* mark_ = nullptr;
};

}  // namespace kelvora::klvtree
