/*
 * Runs the keyboard loop in which a window moves over the tree. read_command turns keys into
 * commands, moved_by works out where a command leads, and move or switch_view brings the screen
 * into line. Only window_ and zoomed_ last from one command to the next, and mark() is worked out
 * afresh from window_ at each use.
 */
#include "klvtree/viewer.h"

#include <algorithm>

namespace kelvora::klvtree {
namespace {

namespace key = platform::key;
using platform::scan_code;

bool ends_viewer(int inbyte) {
    return inbyte == key::enter || inbyte == key::escape;
}

}  // namespace

void viewer::run() {
    screen_.open(view::overview);
    screen_.makemark(mark());
    show_overview();
    for (int inbyte = read_command(); !ends_viewer(inbyte); inbyte = read_command()) {
        if (inbyte == key::space) {
            switch_view();
        } else if (const tree_window target = moved_by(inbyte); target != window_) {
            move(target);
        }
    }
    screen_.close();
}

/// An extended key counts as its scan code, so the capital with that code acts like it. In the
/// detail view such a capital acts only after another character.
int viewer::read_command() {
    platform::keycode code = console_.read_key();
    const bool acts_at_once =
        platform::is_extended(code) || code == key::space || ends_viewer(code);
    // The first character is dropped and the second is returned whatever it is, so a letter
    // followed by Space still zooms out.
    if (zoomed_ && !acts_at_once) code = console_.read_key();
    return platform::is_extended(code) ? scan_code(code) : code;
}

tree_window viewer::moved_by(int inbyte) const {
    const int page = variant_.page_rows;
    tree_window target = window_;
    switch (inbyte) {
    case scan_code(key::right): ++target.h; break;
    case scan_code(key::left): --target.h; break;
    case scan_code(key::down): ++target.v; break;
    case scan_code(key::up): --target.v; break;
    case scan_code(key::page_down): target.v += page; break;
    case scan_code(key::page_up): target.v -= page; break;
    default: break;
    }
    // With 60 rows and a page of 25, Page Down from row 20 asks for 45 and gets 35. Other keys
    // give back a window equal to window_, so run redraws nothing.
    return {std::clamp(target.h, 0, deepest_level - detail_levels),
            std::clamp(target.v, 0, std::max(tree_.nrows() - page, 0))};
}

void viewer::move(tree_window target) {
    if (zoomed_) {
        window_ = target;
        drawdetail(screen_, tree_, variant_, window_);
    } else {
        // The old mark has to go while window_ still holds the old place, because mark() reads it.
        screen_.hidemark(mark());
        window_ = target;
        screen_.showmark(mark());
    }
}

void viewer::switch_view() {
    zoomed_ = !zoomed_;
    if (zoomed_) {
        screen_.open(view::detail);
        drawdetail(screen_, tree_, variant_, window_);
    } else {
        screen_.open(view::overview);
        show_overview();
    }
}

void viewer::show_overview() {
    drawoverview(screen_, tree_, variant_);
    screen_.showmark(mark());
}

}  // namespace kelvora::klvtree
