#pragma once

#include <string_view>

#include "klvtree/graphics_package.h"

namespace kelvora::klvtree {

enum class view { overview, detail };

/// What the viewer asks of a graphics card.
class display {
public:
    virtual ~display() = default;

    /// Sets the screen mode of a view, blank.
    virtual void open(view shown) = 0;
    virtual void clear() = 0;
    /// Returns to the text screen.
    virtual void close() = 0;

    virtual graphics_package& graphics() = 0;
    /// In the font of the view that is open.
    virtual void write(platform::point where, std::string_view text) = 0;

    /// Called once, with the mark's first place, while that part of the overview is still blank.
    virtual void makemark(platform::rect area) = 0;
    virtual void showmark(platform::rect area) = 0;
    /// Leaves the overview as it was before the mark was shown there.
    virtual void hidemark(platform::rect area) = 0;
};

}  // namespace kelvora::klvtree
