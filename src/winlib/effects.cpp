// How windows appear and disappear. The shadow already holds the end result; an effect only
// chooses the order in which it reaches the screen.

#include <algorithm>

#include "winlib/border.h"
#include "winlib/video.h"

namespace kelvora::winlib {
namespace {

/// Delays are counts below this one. The more steps an effect has, the shorter each is.
constexpr int effectspeed = 2000;
constexpr int count_saved_per_step = 200;
constexpr int counts_per_millisecond = 100;

// Five steps give 1000 counts, or 10 ms each. From ten steps on the result is zero or negative,
// and delay returns at once.
constexpr int step_delay(int steps) {
    return effectspeed - count_saved_per_step * steps;
}

// A larger frame takes longer to draw, so it waits less: 10 rows of 40 columns give 600 counts,
// and an area above 900 cells gives no pause.
constexpr int rolling_delay(box frame) {
    return effectspeed / 2 - frame.rows() * frame.cols();
}

/// A cell is about twice as high as wide, so a step is one row and two columns.
constexpr int diagonal_steps(box frame) {
    return std::min(frame.cols() / 2, frame.rows());
}

// A ring closes in from both sides, so there are half as many rings as diagonal steps. 20 rows by
// 60 columns make 20 steps and 10 rings.
constexpr int rings_inside(box frame) {
    return diagonal_steps(frame) / 2;
}

constexpr bool is_line(box frame) {
    return frame.rows() < 2 || frame.cols() < 2;
}

}  // namespace

void video::openeffect(const window& opened) {
    switch (opened.flags & WF_EFFECT) {
    case centre_effect: open_from_centre(opened.frame); break;
    case corner_effect: open_from_corner(opened.frame, opened.colours.borderattr); break;
    case rolling_effect: roll_down(opened.frame); break;
    default: break;
    }
    // Fills in what the effect left undone, and is the whole opening for a window without an
    // effect.
    shadowtoscreen(opened.frame);
}

void video::closeeffect(const window& closed) {
    switch (closed.flags & WF_EFFECT) {
    case centre_effect: close_to_centre(closed.frame); break;
    case corner_effect: close_to_corner(closed.frame, closed.colours.borderattr); break;
    case rolling_effect: roll_up(closed.frame); break;
    default: break;
    }
    // This also removes the outlines that close_to_corner has drawn.
    shadowtoscreen(closed.frame);
}

void video::show_ring(box frame, int depth) {
    const box ring{frame.top + depth, frame.left + 2 * depth, frame.bottom - depth,
                   frame.right - 2 * depth};
    // Deep rings of a small frame turn inside out and are skipped.
    if (!is_usable_box(ring, 0)) return;
    restoreframe(ring);
    // Each step moves two columns inwards, so a second frame one column further in fills the gap
    // between rings.
    restoreframe({ring.top, ring.left + 1, ring.bottom, ring.right - 1});
}

void video::open_from_centre(box frame) {
    if (is_line(frame)) return;
    const int rings = rings_inside(frame);
    // With fewer than two rings the loop starts deeper than any ring that can be drawn. A frame of
    // 3 rows and 20 columns has one ring but three steps, so it still takes three pauses of 18 ms.
    const int steps = rings < 2 ? std::min(frame.rows(), frame.cols()) : rings;
    for (int depth = steps; depth > 0; --depth) {
        show_ring(frame, depth);
        delay(step_delay(rings));
    }
}

void video::close_to_centre(box frame) {
    const int rings = rings_inside(frame);
    for (int depth = 0; depth < rings; ++depth) {
        show_ring(frame, depth);
        delay(step_delay(rings));
    }
}

void video::open_from_corner(box frame, attribute attr) {
    const int steps = diagonal_steps(frame);
    // The outlines go directly to the screen and are not erased one by one; the copy from the
    // shadow in openeffect replaces them all.
    for (int i = 1; i < steps; ++i) {
        drawframe(screen(), {frame.top, frame.left, frame.top + i, frame.left + 2 * i}, attr);
        delay(step_delay(steps));
    }
}

void video::close_to_corner(box frame, attribute attr) {
    const int steps = diagonal_steps(frame);
    for (int i = 1; i < steps; ++i) {
        drawframe(screen(), {frame.top, frame.left, frame.bottom - i, frame.right - 2 * i}, attr);
        delay(step_delay(steps));
    }
}

void video::roll_down(box frame) {
    // The window slides in from its top edge, last row first. For rows 5 to 8 the shadow's rows 8,
    // 7, 6 and 5 are written at row 5 in turn, each after the earlier ones have been scrolled
    // down.
    for (int i = 0; i < frame.rows(); ++i) {
        screen().scroll({frame.top, frame.left, frame.top + i, frame.right}, -1,
                        platform::plain_attribute);
        screen().write({frame.top, frame.left},
                       shadow_.row(frame.bottom - i).subspan(frame.left, frame.cols()));
        delay(rolling_delay(frame));
    }
}

void video::roll_up(box frame) {
    // The region above the row shrinks each time, so rows already restored from the shadow are not
    // scrolled again.
    for (int row = frame.bottom; row >= frame.top; --row) {
        screen().scroll({frame.top, frame.left, row, frame.right}, 1, platform::plain_attribute);
        shadowtoscreen({row, frame.left, row, frame.right});
        delay(rolling_delay(frame));
    }
}

void video::delay(int count) {
    // Less than a millisecond, or a negative count from the formulas above, means no pause.
    if (count < counts_per_millisecond) return;
    console_.pause(platform::duration(count / counts_per_millisecond));
}

}  // namespace kelvora::winlib
