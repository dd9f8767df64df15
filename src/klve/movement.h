#pragma once

#include "klve/keyboard.h"
#include "klve/text_view.h"

namespace kelvora::klve {

/// How far PgUp and PgDn scroll.
inline constexpr int page_lines = 15;

/// The cursor keys. They change nothing in the text, except that a row which the cursor leaves
/// open gets its line end.
class movement {
public:
    movement(text_view& view, text_buffer& text, const edit_settings& settings,
             status_lines& status)
        : view_(view), image_(view.image()), text_(text), settings_(settings), status_(status) {}

    static bool is_cursor_key(keycode typed);
    /// False when the cursor cannot go that way.
    [[nodiscard]] bool domove(keycode cursor_key);

    void nexttab();
    void prevtab();

private:
    bool canleft();
    bool canright() const;
    bool canup();
    bool candown() const;

    bool left();
    bool right();
    bool up();
    bool down();
    bool home();
    bool end();
    bool word_left();
    bool word_right();
    bool screen_top();
    bool screen_bottom();
    bool page_up();
    bool page_down();
    bool text_start();
    bool text_end();

    void go_to(cell_index cell);
    void show_lines_before(text_position end);

    using move = bool (movement::*)();
    static move move_for(keycode typed);

    text_view& view_;
    const screen_image& image_;
    text_buffer& text_;
    const edit_settings& settings_;
    status_lines& status_;
};

}  // namespace kelvora::klve
