#pragma once

#include <optional>

#include "klve/text_view.h"

namespace kelvora::klve {

/// The keys that add to the text: characters, with word wrap in Document mode, and line ends.
class typing {
public:
    typing(text_view& view, text_buffer& text, const edit_settings& settings)
        : view_(view), image_(view.image()), text_(text), settings_(settings) {}

    /// False when a full row sends the cursor on to a settings line, where nothing may be typed.
    [[nodiscard]] bool inschar(char ch);
    /// A Tab that comes as text: the blanks that it stands for in a loaded file, typed as any
    /// characters are. The same result as inschar.
    [[nodiscard]] bool typetab();
    /// Enter: ends the row and goes to the next, without breaking the line at the cursor.
    void nextrow();
    /// Ctrl-Enter: breaks the line at the cursor.
    void splitline();

private:
    bool inserting() const;
    void insert(char ch);
    void overtype(char ch);
    bool roomonrow(char ch) const;
    void padtocursor();
    void make_row_below();

    std::optional<cell_index> blank_up_to(cell_index last) const;
    cell_index margin_cell() const;
    void wrapattype(cell_index typed);
    void wraprow(cell_index blank, bool justified);

    text_view& view_;
    screen_image& image_;
    text_buffer& text_;
    const edit_settings& settings_;
};

}  // namespace kelvora::klve
