#include "klvtree/cga_display.h"

#include "klvtree/failure.h"

namespace kelvora::klvtree {
namespace {

constexpr int background = 0;
constexpr int mark_colour = 1;
constexpr int unused_colour = 2;

}  // namespace

void cga_display::open(view shown) {
    shown_ = shown;
    cga_.grscreen(shown == view::overview ? cga_screen::medium : cga_screen::high);
}

void cga_display::close() {
    // The text screen takes its number of columns from the mode before it.
    cga_.grscreen(cga_screen::high);
    cga_.grscreen(cga_screen::text);
}

void cga_display::write(platform::point where, std::string_view text) {
    if (shown_ == view::detail) {
        cga_.write_cells(where, text);
    } else {
        cga_.move_cursor(where);
        cga_.grputs(text);
    }
}

void cga_display::makemark(platform::rect area) {
    // A slot's width counts bits. It is twice as wide and as tall as the mark; the rest stays
    // blank.
    mark_ = cga_.images().grimgalloc(4 * (area.right - area.left), 2 * (area.bottom - area.top));
    if (!mark_) throw viewer_error(failure::no_memory);

    cga_.grbox(area, mark_colour);
    cga_.grpaint({area.left + 1, area.top + 1}, mark_colour, unused_colour);
    cga_.images().grget(area, *mark_);
    cga_.grpaint({area.left, area.top}, background, background);
}

void cga_display::togglemark(platform::rect area) {
    cga_.images().grput({area.left, area.top}, *mark_);
}

}  // namespace kelvora::klvtree
