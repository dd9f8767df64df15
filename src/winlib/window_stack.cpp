/*
 * Manages the windows by number, the order in which they overlap and the choice of the current
 * one. Numbers index `windows_`, where entry 0 holds the colours of the bare screen, and `stack_`
 * lists numbers from the bottom up, hidden windows included. When a window appears, changes or
 * leaves, the shadow is put right first and the result is then copied to the screen. The current
 * window need not be in the stack, since one that has never been shown can be current too.
 */
#include "winlib/window_stack.h"

#include <algorithm>
#include <utility>

#include "winlib/border.h"

namespace kelvora::winlib {
namespace {

constexpr colour_set bare_screen_colours{.textattr = platform::plain_attribute,
                                         .writeattr = platform::plain_attribute,
                                         .attrb = platform::plain_attribute,
                                         .attra = platform::reverse_attribute};
constexpr position cursor_after_quitting{23, 0};

window make_window(const window_options& options, const colour_set& colours) {
    // WF_SHOWN is left out even if asked for, because `winshow` returns at once for a window that
    // has it and would never draw this one.
    window made{.flags = static_cast<window_flags>((options.flags | WF_OPEN) & ~WF_SHOWN),
                .frame = options.frame,
                .fillchar = options.fillchar,
                .colours = colours,
                .title = std::string(options.title)};
    // A buffer smaller than the inside of the box would let the view read past its end. With 10
    // rows inside, 0 becomes 10 and 25 stays 25.
    made.bufrows = std::max(options.bufrows, made.inner().rows());
    made.bufcols = std::max(options.bufcols, made.inner().cols());
    made.rmargin = made.bufcols - 1;
    made.buffer.assign(made.bufrows * made.bufcols, {made.fillchar, colours.textattr});
    return made;
}

constexpr bool overlap(box a, box b) {
    // The edges belong to the boxes, so two that share a single row and column do overlap.
    return a.top <= b.bottom && b.top <= a.bottom && a.left <= b.right && b.left <= a.right;
}

/// Empty when they do not overlap.
constexpr box common_part(box a, box b) {
    // Columns 0 to 4 and 10 to 14 give left 10 and right 4, a box that the copy to the screen
    // skips.
    return {std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
            std::min(a.right, b.right)};
}

}  // namespace

window_stack::window_stack(platform::console& console, start how)
    : coloursets(console.monochrome() ? monochrome_display_sets : colour_display_sets),
      video_(console) {
    windows_[no_window] = {.frame = platform::whole_screen, .colours = bare_screen_colours};
    // Comes after the record of the bare screen is filled in, as clearing takes its attribute from
    // there.
    if (how == start::clear_screen) clearscrn();
}

std::optional<window_number> window_stack::winopenset(const window_options& options) {
    const window_number w = first_window(false);
    if (w == no_window || !is_usable_box(options.frame, options.flags)) return std::nullopt;
    // Saved only while no window is open. Later the screen holds windows, and they would become
    // part of the background.
    if (opencount_ == 0) video_.savescreen();

    windows_[w] =
        make_window(options, coloursets.at(options.colourset.value_or(w % colour_set_count)));
    curwin_ = w;
    ++opencount_;
    if ((options.flags & WF_SHOWN) != 0) winshow(w);
    return w;
}

std::optional<window_number> window_stack::winopen(box frame, std::string_view title,
                                                   window_flags flags, int bufrows, int bufcols) {
    return winopenset({frame, title, flags, bufrows, bufcols});
}

std::optional<window_number> window_stack::winopendef(box frame, std::string_view title) {
    return winopen(frame, title, defwflags);
}

bool window_stack::winclose(window_number w) {
    window* closing = find(w);
    if (!closing) return false;
    // Must come before `release`, which wipes the frame and flags that are needed here.
    if (closing->has(WF_SHOWN)) take_off_screen(*closing);
    release(w);
    return true;
}

bool window_stack::winforget(window_number w) {
    if (!find(w)) return false;
    release(w);
    return true;
}

void window_stack::winrestore(box area) {
    video_.restorebg(area);
    // Shown windows are drawn whole into the shadow, but only `area` reaches the screen.
    redrawstack();
    video_.shadowtoscreen(area);
}

void window_stack::winquit(bool all) {
    while (all && !stack_.empty()) winclose(stack_.back());
    cursorto(cursor_after_quitting);
    // If a window is still open, the call above moves that window's cursor, so the screen's own is
    // placed directly.
    video_.screen().move_cursor(cursor_after_quitting);
}

std::optional<window_number> window_stack::winselect(window_number w) {
    const window* chosen = find(w);
    if (!chosen) return std::nullopt;
    const window_number previous = std::exchange(curwin_, w);
    cursor_ = {chosen->currow, chosen->curcol};
    // A window that has never been shown becomes current without entering the stack. A hidden one
    // does move to the top, and `refresh` then draws nothing.
    if (instack(w) && stack_.back() != w) {
        totop(w);
        refresh(w);
    }
    updatecursor(w);
    return previous;
}

bool window_stack::winhide(window_number w) {
    window* hiding = find(w);
    if (!hiding) return false;
    if (hiding->has(WF_SHOWN)) take_off_screen(*hiding);
    place_screen_cursor();
    return true;
}

bool window_stack::winshow(window_number w) {
    window* showing = find(w);
    if (!showing) return false;
    if (showing->has(WF_SHOWN)) return true;

    // Set before `redrawstack`, which passes over windows without it. The whole stack is drawn
    // because a window that was hidden may come back below others.
    showing->flags |= WF_SHOWN;
    showing->followcursor();
    if (!instack(w)) stack_.push_back(w);
    redrawstack();
    video_.openeffect(*showing);
    place_screen_cursor();
    return true;
}

bool window_stack::winmove(window_number w, box frame) {
    window* moving = find(w);
    if (!moving || !moving->has(WF_SHOWN) || !is_usable_box(frame, moving->flags)) return false;

    // Hidden while it still has its old box, since that is the area to be restored.
    winhide(w);
    const int edges = 2 * border_width(moving->flags);
    // With a border, top 2 and a buffer of 10 rows, the last row is at most 2 + 2 + 10 - 1 = 13.
    frame.bottom = std::min(frame.bottom, frame.top + edges + moving->bufrows - 1);
    frame.right = std::min(frame.right, frame.left + edges + moving->bufcols - 1);
    moving->frame = frame;
    // The old view might reach past the buffer in a larger box. `winshow` moves it on to the
    // cursor if needed.
    moving->viewrow = moving->viewcol = 0;
    return winshow(w);
}

const window* window_stack::winrec(window_number w) const {
    // The range is tested before the array is read, so a number outside it gives null.
    return w > no_window && w <= max_windows && windows_[w].has(WF_OPEN) ? &windows_[w] : nullptr;
}

int window_stack::winrows(window_number w) const {
    return winrec(w) ? windows_[w].inner().rows() : 0;
}

int window_stack::wincols(window_number w) const {
    return winrec(w) ? windows_[w].inner().cols() : 0;
}

bool window_stack::winflags(window_number w, window_flags flags) {
    // The border stays because the size of the inside depends on it: without one the inside would
    // grow by two rows and columns and could exceed the buffer.
    constexpr window_flags kept = WF_OPEN | WF_SHOWN | WF_BORDER;
    window* changed = find(w);
    if (changed) changed->flags = (changed->flags & kept) | (flags & ~kept);
    return changed != nullptr;
}

bool window_stack::winattrs(window_number w, const colour_set& colours) {
    window* changed = find(w);
    if (changed) changed->colours = colours;
    return changed != nullptr;
}

attribute window_stack::setdefattr(default_attribute which, attribute value) {
    colour_set& colours = current().colours;
    switch (which) {
    case default_attribute::attra: return std::exchange(colours.attra, value);
    case default_attribute::attrb: return std::exchange(colours.attrb, value);
    default: return std::exchange(colours.writeattr, value);
    }
}

void window_stack::drawframe(box frame, attribute attr) {
    // Drawn on the screen alone, so the shadow still holds what `restoreframe` brings back.
    winlib::drawframe(video_.screen(), frame, attr);
}

void window_stack::reshow(box area) {
    for (const window_number w : stack_) {
        const window& shown = windows_[w];
        // The shadow already has the windows laid over each other, so the order of these copies
        // does not matter.
        if (shown.has(WF_SHOWN)) video_.shadowtoscreen(common_part(shown.frame, area));
    }
}

window* window_stack::find(window_number w) {
    return winrec(w) ? &windows_[w] : nullptr;
}

/// The lowest number that is open, or that is free; no_window if there is none.
window_number window_stack::first_window(bool open) const {
    for (window_number w = 1; w <= max_windows; ++w) {
        if (windows_[w].has(WF_OPEN) == open) return w;
    }
    return no_window;
}

bool window_stack::instack(window_number w) const {
    return std::ranges::find(stack_, w) != stack_.end();
}

void window_stack::totop(window_number w) {
    std::erase(stack_, w);
    stack_.push_back(w);
}

void window_stack::redrawstack() {
    for (const window_number w : stack_) {
        // Windows higher in the stack come later and overwrite those below.
        if (windows_[w].has(WF_SHOWN)) video_.draw(windows_[w]);
    }
}

void window_stack::take_off_screen(window& leaving) {
    // Cleared first, or `redrawstack` would draw the window again over the restored background.
    leaving.flags &= ~WF_SHOWN;
    video_.restorebg(leaving.frame);
    redrawstack();
    video_.closeeffect(leaving);
}

/// Frees the record and the number of a window that is off the screen, or is to be left there.
void window_stack::release(window_number w) {
    // Also clears WF_OPEN, so the search below cannot find this window again.
    windows_[w] = {};
    std::erase(stack_, w);
    --opencount_;

    if (w == curwin_) {
        // The lowest open number serves only if the stack is empty. With 1 never shown and 2 below
        // 3, closing 3 sets 1 for a moment and then selects 2.
        curwin_ = first_window(true);
        if (!stack_.empty()) winselect(stack_.back());
    }
    place_screen_cursor();
}

/// Whether a shown window above `w` reaches into `area`.
bool window_stack::is_covered(window_number w, box area) const {
    // Needs `w` in the stack, as nothing else ends the loop. Callers ask only about shown windows,
    // which `winshow` has put there.
    for (auto above = stack_.rbegin(); *above != w; ++above) {
        const window& other = windows_[*above];
        if (other.has(WF_SHOWN) && overlap(other.frame, area)) return true;
    }
    return false;
}

/// Brings the screen up to date with all of one window.
void window_stack::refresh(window_number w) {
    const window& changed = windows_[w];
    if (!changed.has(WF_SHOWN)) return;
    if (is_covered(w, changed.frame)) {
        // Drawing this window alone would put it over those above it in the shadow.
        redrawstack();
    } else {
        video_.draw(changed);
    }
    video_.shadowtoscreen(changed.frame);
}

}  // namespace kelvora::winlib
