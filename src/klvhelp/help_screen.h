#pragma once

// What all screens of the viewer share. Places are (column, row), both counted from 1.

#include <string_view>

#include "platform/console.h"

namespace kelvora::klvhelp {

struct colour_scheme {
    platform::attribute frame;
    platform::attribute message;
    platform::attribute text;
    platform::attribute panel_heading;
    platform::attribute panel_text;
    platform::attribute highlight = platform::colour::white;
    platform::attribute reverse = platform::reverse_attribute;
};

/// A fixed text and its place.
struct caption {
    int x;
    int y;
    std::string_view text;
};

enum class key_bar { index, topic };

/// Keeps the cursor hidden for as long as it lives.
class help_screen {
public:
    explicit help_screen(platform::console& console);
    ~help_screen() { RestoreCursor(); }
    help_screen(const help_screen&) = delete;
    help_screen& operator=(const help_screen&) = delete;

    const colour_scheme& colours() const { return colours_; }

    void clear() { console_.text().clear(); }
    /// Returns the column after the text.
    int FastWrite(int x, int y, std::string_view text, platform::attribute attr);
    void write(const caption& fixed, platform::attribute attr);
    void fill(int x1, int y1, int x2, int y2, char ch, platform::attribute attr);
    void DrawBox(int x1, int y1, int x2, int y2, platform::attribute attr);
    void DrawKeyBar(key_bar variant);

    platform::keycode read_key() { return console_.read_key(); }
    /// Does not wait when nobody is there to read the screen.
    void PressAnyKey();
    void Beep();

private:
    void HideCursor() { console_.text().set_cursor_shape(platform::cursor_shape::hidden); }
    void RestoreCursor() { console_.text().set_cursor_shape(platform::cursor_shape::underline); }

    platform::console& console_;
    colour_scheme colours_;
};

}  // namespace kelvora::klvhelp
