#pragma once

#include "klvtree/views.h"
#include "platform/console.h"

namespace kelvora::klvtree {

/// Lets the user move a window over a tree, and switch between the overview and the detail view.
class viewer {
public:
    viewer(platform::console& console, display& screen, const tree_layout& tree,
           const build& variant)
        : console_(console), screen_(screen), tree_(tree), variant_(variant) {}

    /// Returns after Enter or Esc, with the text screen back.
    void run();

private:
    int read_command();
    tree_window moved_by(int inbyte) const;
    void move(tree_window target);
    void switch_view();
    void show_overview();
    platform::rect mark() const { return mark_area(tree_, variant_, window_); }

    platform::console& console_;
    display& screen_;
    const tree_layout& tree_;
    const build& variant_;
    tree_window window_;
    bool zoomed_ = false;
};

}  // namespace kelvora::klvtree
