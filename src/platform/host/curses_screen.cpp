#include "platform/host/curses_screen.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdint>

#include "base/errors.h"
#include "base/format.h"
#include "platform/host/signals.h"
#include "platform/host/terminal_colours.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace kelvora::platform {
namespace {

/// Makes xterm tell Ctrl-Enter and its like from the plain keys.
constexpr std::string_view modified_keys_on = "\x1B[>4;1m";
constexpr std::string_view modified_keys_off = "\x1B[>4m";
/// Makes it mark a paste, whose line ends would otherwise arrive as the Enter key.
constexpr std::string_view bracketed_paste_on = "\x1B[?2004h";
constexpr std::string_view bracketed_paste_off = "\x1B[?2004l";
/// Presses, releases and drags, in the SGR form.
constexpr std::string_view mouse_reports_on = "\x1B[?1002h\x1B[?1006h";
constexpr std::string_view mouse_reports_off = "\x1B[?1006l\x1B[?1002l";
constexpr std::string_view users_own_cursor = "\x1B[0 q";
constexpr std::string_view block_cursor = "\x1B[1 q";
constexpr std::string_view underline_cursor = "\x1B[3 q";

/// Terminals speak UTF-8 even where nobody has set a locale to say so.
void use_utf8() {
    const bool set = std::setlocale(LC_CTYPE, "") != nullptr;
    if (!set || std::string_view(::nl_langinfo(CODESET)) != "UTF-8") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

/// A terminal that can only write on, such as a "dumb" one, would show every row on one line.
void require_cursor_addressing(SCREEN* opened) {
    // ncurses gives null for a capability that is absent and -1 for one that it does not know.
    constexpr std::intptr_t absent = 0;
    constexpr std::intptr_t unknown = -1;
    const auto address = reinterpret_cast<std::intptr_t>(::tigetstr("cup"));
    if (address != absent && address != unknown) return;
    ::endwin();
    ::delscreen(opened);
    throw base::program_exit{
        1, base::format("a \"%s\" terminal cannot place the cursor; set TERM to the one in use",
                        environment("TERM"))};
}

SCREEN* open_terminal() {
    // ncurses would install handlers of its own for these.
    const kept_signal_actions ours{SIGINT, SIGTERM, SIGTSTP, SIGWINCH};
    use_utf8();
    SCREEN* opened = ::newterm(nullptr, stdout, stdin);
    if (!opened) opened = ::newterm("xterm", stdout, stdin);
    if (!opened) throw base::fatal_error("this kind of terminal is not known; set TERM");
    require_cursor_addressing(opened);
    return opened;
}

cchar_t to_curses(const terminal_cell& shown, int colours) {
    const terminal_style style = style_for(shown, colours);
    int pair = colours > 0 ? ::alloc_pair(style.foreground, style.background) : 0;
    const attr_t attributes = (style.bold ? A_BOLD : 0) | (style.reverse ? A_REVERSE : 0) |
                              (shown.blink ? A_BLINK : 0) | (shown.underline ? A_UNDERLINE : 0);
    const std::array<wchar_t, 2> text{static_cast<wchar_t>(shown.ch), L'\0'};
    cchar_t result{};
    ::setcchar(&result, text.data(), attributes, 0, &pair);
    return result;
}

}  // namespace

curses_screen::curses_screen(bool use_colours)
    : screen_(open_terminal()), speaks_xterm_(!environment("TERM").starts_with("linux")) {
    if (speaks_xterm_) {
        write_to_terminal(modified_keys_on);
        write_to_terminal(bracketed_paste_on);
    }
    ::raw();
    ::nonl();
    ::noecho();
    ::typeahead(-1);
    if (use_colours && ::has_colors() && ::start_color() == OK && COLORS >= 8) colours_ = COLORS;
    // Until it has been ended once, ncurses flushes after every cursor move, which tears frames.
    ::endwin();
    start_afresh();
    ::wrefresh(stdscr);
}

curses_screen::~curses_screen() {
    report_mouse(false);
    if (cursor_reshaped_) write_to_terminal(users_own_cursor);
    if (speaks_xterm_) {
        write_to_terminal(bracketed_paste_off);
        write_to_terminal(modified_keys_off);
    }
    ::endwin();
    ::delscreen(screen_);
}

void curses_screen::start_afresh() {
    winsize reported{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &reported) == 0 && reported.ws_row && reported.ws_col) {
        ::resize_term(reported.ws_row, reported.ws_col);
    }
    size_ = {LINES, COLS};
    shown_ = {};
    ::clearok(curscr, true);
}

void curses_screen::show(const terminal_grid& grid) {
    if (grid == shown_) return;
    const bool all_new = grid.size != shown_.size;
    if (all_new) ::werase(stdscr);
    draw_cells(grid);
    if (all_new || grid.shape != shown_.shape) shape_cursor(grid.shape);
    ::wmove(stdscr, grid.cursor.row, grid.cursor.col);
    ::wrefresh(stdscr);
    shown_ = grid;
}

void curses_screen::draw_cells(const terminal_grid& grid) const {
    const bool comparable = grid.size == shown_.size;
    for (int row = 0; row < grid.size.rows; ++row) {
        for (int col = 0; col < grid.size.cols; ++col) {
            const terminal_cell& wanted = grid.at({row, col});
            if (comparable && wanted == shown_.at({row, col})) continue;
            const cchar_t converted = to_curses(wanted, colours_);
            ::mvwadd_wchnstr(stdscr, row, col, &converted, 1);
        }
    }
}

void curses_screen::shape_cursor(cursor_shape shape) {
    const bool visible = shape != cursor_shape::hidden;
    ::curs_set(visible ? 1 : 0);
    if (!visible || !speaks_xterm_) return;
    write_to_terminal(shape == cursor_shape::block ? block_cursor : underline_cursor);
    cursor_reshaped_ = true;
}

void curses_screen::report_mouse(bool on) {
    if (on != mouse_reported_) write_to_terminal(on ? mouse_reports_on : mouse_reports_off);
    mouse_reported_ = on;
}

}  // namespace kelvora::platform
