#pragma once

#include <memory>

#include "platform/host/terminal_grid.h"

struct screen;

namespace kelvora::platform {

/// The terminal's screen, through ncurses, for as long as this lives. Only output goes this way.
class curses_screen {
public:
    explicit curses_screen(bool use_colours);
    curses_screen(const curses_screen&) = delete;
    curses_screen& operator=(const curses_screen&) = delete;
    ~curses_screen();

    terminal_size size() const { return size_; }
    /// Asks the terminal for its size, and has the next `show` send everything.
    void start_afresh();

    /// Sends what differs from the grid shown before.
    void show(const terminal_grid& grid);
    void report_mouse(bool on);

private:
    void draw_cells(const terminal_grid& grid) const;
    void shape_cursor(cursor_shape shape);

    ::screen* screen_ = nullptr;
    /// The Linux console prints the private sequences of xterm that it does not know.
    bool speaks_xterm_;
    int colours_ = 0;
    terminal_size size_;
    terminal_grid shown_;
    bool cursor_reshaped_ = false;
    bool mouse_reported_ = false;
};

}  // namespace kelvora::platform
