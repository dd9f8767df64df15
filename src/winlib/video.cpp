/*
 * Lays windows over each other in the shadow and copies finished areas to the screen. A caller
 * restores the background of an area, draws the windows over it from the bottom up, and only then
 * copies it, so the screen does not show the steps between.
 */
#include "winlib/video.h"

#include "winlib/border.h"

namespace kelvora::winlib {
namespace {

void copy_area(const platform::text_screen& from, platform::text_screen& to, box area) {
    // An empty area, such as the common part of two boxes that do not meet, is skipped, which
    // keeps the spans below in range.
    if (!is_usable_box(area, 0)) return;
    for (int row = area.top; row <= area.bottom; ++row) {
        to.write({row, area.left}, from.row(row).subspan(area.left, area.cols()));
    }
}

}  // namespace

void video::savescreen() {
    background_ = shadow_ = screen();
}

void video::restorebg(box area) {
    copy_area(background_, shadow_, area);
}

void video::draw(const window& shown) {
    viewtoshadow(shown);
    if (shown.has(WF_BORDER)) drawborder(shadow_, shown);
}

void video::viewtoshadow(const window& shown) {
    const box inner = shown.inner();
    for (int row = 0; row < inner.rows(); ++row) {
        shadow_.write({inner.top + row, inner.left},
                      shown.row(shown.viewrow + row).subspan(shown.viewcol, inner.cols()));
    }
}

void video::put(position where, cell value) {
    shadow_.put(where, value);
    screen().put(where, value);
}

void video::shadowtoscreen(box area) {
    copy_area(shadow_, screen(), area);
}

void video::restoreframe(box frame) {
    const auto [top, left, bottom, right] = frame;
    shadowtoscreen({top, left, top, right});
    shadowtoscreen({top, left, bottom, left});
    shadowtoscreen({top, right, bottom, right});
    shadowtoscreen({bottom, left, bottom, right});
}

}  // namespace kelvora::winlib
