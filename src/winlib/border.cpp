/*
 * Draws window borders straight from a window record, and plain outlines for callers that have
 * only a box. The outline goes first, because the scroll marks and the title are then written over
 * its lines. The positions of the marks come from one calculation that serves both directions,
 * rows with viewrow and columns with viewcol.
 */
#include "winlib/border.h"

#include <string_view>

namespace kelvora::winlib {
namespace {

struct border_set {
    std::uint8_t vertical, horizontal, top_left, top_right, bottom_left, bottom_right, cross;
};

constexpr border_set double_lines{0xBA, 0xCD, 0xC9, 0xBB, 0xC8, 0xBC, 0xCE};
constexpr border_set single_lines{0xB3, 0xC4, 0xDA, 0xBF, 0xC0, 0xD9, 0xC5};
constexpr border_set mixed_lines{0xB3, 0xCD, 0xD5, 0xB8, 0xD4, 0xBE, 0xD8};

const border_set& lines_of(const window& framed) {
    switch (framed.flags & WF_BSTYLE) {
    case double_border: return double_lines;
    case mixed_border: return mixed_lines;
    default: return single_lines;
    }
}

void draw_outline(platform::text_screen& target, box frame, const border_set& lines,
                  attribute attr) {
    const auto [top, left, bottom, right] = frame;
    // The sides run through the corners, so the corner characters have to be put last.
    target.fill({top, left, bottom, left}, {lines.vertical, attr});
    target.fill({top, right, bottom, right}, {lines.vertical, attr});
    target.fill({top, left, top, right}, {lines.horizontal, attr});
    target.fill({bottom, left, bottom, right}, {lines.horizontal, attr});
    target.put({top, left}, {lines.top_left, attr});
    target.put({top, right}, {lines.top_right, attr});
    target.put({bottom, left}, {lines.bottom_left, attr});
    target.put({bottom, right}, {lines.bottom_right, attr});
}

void draw_marks(platform::text_screen& target, const window& marked) {
    const cell mark{lines_of(marked).cross, marked.colours.borderattr};
    const box frame = marked.frame;
    // A position of 0 means no mark; drawing it would overwrite a corner.
    if (const int down = vmarkpos(marked)) target.put({frame.top + down, frame.left}, mark);
    if (const int along = hmarkpos(marked)) target.put({frame.bottom, frame.left + along}, mark);
}

void draw_title(platform::text_screen& target, const window& titled) {
    const box inner = titled.inner();
    // A title wider than the inside is cut, which also keeps the indent from going negative. In 20
    // columns a title of 7 starts 6 in, and the odd blank falls on the right.
    const auto title = std::string_view(titled.title).substr(0, inner.cols());
    const int indent = (inner.cols() - static_cast<int>(title.size())) / 2;
    target.write({titled.frame.top, inner.left + indent}, title, titled.colours.titleattr);
}

// Scales the start of the view to the visible length. With 100 rows, 20 visible and a start of 40,
// 80 are hidden, the view is 50 percent down and the mark stands at 10.
int mark_position(int size, int visible, int start) {
    const int hidden = size - visible;
    // This also keeps the division below from dividing by zero.
    if (hidden == 0) return 0;
    int mark = std::max(visible * (100 * start / hidden) / 100, 1);
    // Rounding can put a view that has barely moved at the top: a start of 1 in that example gives
    // 1, which becomes 2.
    if (mark == 1 && start > 0) mark = 2;
    if (mark == visible && start < hidden) mark = visible - 1;
    return std::min(mark, visible);
}

}  // namespace

void drawborder(platform::text_screen& target, const window& framed) {
    draw_outline(target, framed.frame, lines_of(framed), framed.colours.borderattr);
    if (framed.has(WF_MARKS)) draw_marks(target, framed);
    if (!framed.title.empty()) draw_title(target, framed);
}

void drawframe(platform::text_screen& target, box frame, attribute attr) {
    draw_outline(target, frame, single_lines, attr);
}

int vmarkpos(const window& marked) {
    return mark_position(marked.bufrows, marked.inner().rows(), marked.viewrow);
}

int hmarkpos(const window& marked) {
    return mark_position(marked.bufcols, marked.inner().cols(), marked.viewcol);
}

}  // namespace kelvora::winlib
