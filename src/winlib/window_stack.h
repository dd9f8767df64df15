#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/printer.h"
#include "winlib/video.h"

namespace kelvora::winlib {

/// Names an open window, from 1. A number is given out again once its window has closed.
using window_number = int;
/// Stands for the bare screen, and is never open.
inline constexpr window_number no_window = 0;
inline constexpr int max_windows = 49;

inline constexpr window_flags defwflags = WF_BORDER | WF_SHOWN | WF_CURSOR;

struct window_options {
    box frame;
    std::string_view title;
    window_flags flags = defwflags;
    /// Raised to the size of the inside of the box.
    int bufrows = 0;
    int bufcols = 0;
    /// Without one, the last digit of the window's number chooses.
    std::optional<int> colourset;
    std::uint8_t fillchar = ' ';
};

/// The text windows, laid over each other and over the screen as it was before the first opened.
/// Every operation on a window that is not open does nothing, and says so where it has a result.
class window_stack {
public:
    enum class start { keep_screen, clear_screen };
    enum class default_attribute { attra, attrb, writeattr };
    /// Told of the next cell's attribute whenever that is not what it returned last.
    using print_hook = std::function<int(window_number, attribute)>;

    explicit window_stack(platform::console& console, start how = start::keep_screen);

    /// Changes to a set reach the windows that are opened afterwards.
    colour_set_table coloursets;

    // Opening, closing and stacking

    /// The new window is current. Nothing for a box that is not usable, or when all are in use.
    std::optional<window_number> winopenset(const window_options& options);
    std::optional<window_number> winopen(box frame, std::string_view title, window_flags flags,
                                         int bufrows = 0, int bufcols = 0);
    std::optional<window_number> winopendef(box frame, std::string_view title);
    bool winclose(window_number w);
    /// Frees a window's number but leaves what it shows on the screen, where it stays as if written
    /// there until a window is drawn over it, or `winrestore` takes it away.
    bool winforget(window_number w);
    /// Shows an area again as the background and the windows shown over it make it.
    void winrestore(box area);
    /// Closes the stacked windows if `all`, and leaves the cursor near the foot of the screen.
    void winquit(bool all);

    /// Makes a window current and topmost, and returns the one that was current.
    std::optional<window_number> winselect(window_number w);
    /// A hidden window keeps its level, and comes back at it.
    bool winhide(window_number w);
    bool winshow(window_number w);
    /// Gives a shown window a new usable box, cut to the size of its buffer.
    bool winmove(window_number w, box frame);

    // Looking at windows

    window_number curwin() const { return curwin_; }
    int opencount() const { return opencount_; }
    /// The box, attributes, buffer, view and cursor of a window; null unless it is open.
    const window* winrec(window_number w) const;
    /// The size of the inside of the box; 0 unless the window is open.
    int winrows(window_number w) const;
    int wincols(window_number w) const;

    /// These three redraw nothing. WF_OPEN, WF_SHOWN and WF_BORDER stay as they are.
    bool winflags(window_number w, window_flags flags);
    bool winattrs(window_number w, const colour_set& colours);
    /// Sets an attribute of the current window, or of the bare screen, and returns the old one.
    attribute setdefattr(default_attribute which, attribute value);

    // Writing into a window. A missing attribute means the window's own.

    bool winputc(window_number w, keycode ch, attribute attr);
    void winputs(window_number w, std::string_view text, attribute attr);
    void winputsat(window_number w, position where, std::string_view text);
    void winputsatattr(window_number w, position where, std::string_view text, attribute attr);
    bool wingotoxy(window_number w, position where);
    void winclear(window_number w, std::optional<attribute> attr = {});
    void winclreol(window_number w, std::optional<attribute> attr = {});
    /// Redraws nothing.
    void winscrollup(window_number w, int lines);
    /// Prints the characters of the whole buffer, with a line feed after each row.
    bool winprint(window_number w, platform::printer& printer, const print_hook& hook = {}) const;

    // Writing into the current window, or on the bare screen while none is open

    /// Where `cursorto` or output last left the cursor.
    position screen_cursor() const { return cursor_; }
    void cursorto(position where);
    void putsat(position where, std::string_view text);
    void putscur(std::string_view text);
    void putsatattr(position where, std::string_view text, attribute attr);
    void putscurattr(std::string_view text, attribute attr);
    void putcharcur(keycode ch, attribute attr);
    void clearscrn();
    void clearscrnattr(attribute attr);
    void clreol();
    void clreolattr(attribute attr);
    void cursoron();
    void cursoroff();

    /// An outline over whatever the screen shows, and its removal. Neither changes a window.
    void drawframe(box frame, attribute attr);
    void restoreframe(box frame) { video_.restoreframe(frame); }
    /// Shows again what the windows show in `area`, where something else has written over them.
    /// The screen outside the windows stays as it is.
    void reshow(box area);

private:
    window* find(window_number w);
    /// The bare screen's record while no window is open.
    window& current() { return windows_[curwin_]; }
    window_number first_window(bool open) const;
    bool instack(window_number w) const;
    void totop(window_number w);
    void redrawstack();
    void take_off_screen(window& leaving);
    void release(window_number w);
    bool is_covered(window_number w, box area) const;
    void refresh(window_number w);
    bool put(window_number w, keycode ch, attribute attr, bool stale);
    void updatecursor(window_number w);
    void place_screen_cursor();

    video video_;
    std::array<window, max_windows + 1> windows_;
    /// From the bottom up: every window that has been shown.
    std::vector<window_number> stack_;
    window_number curwin_ = no_window;
    int opencount_ = 0;
    position cursor_;
};

}  // namespace kelvora::winlib
