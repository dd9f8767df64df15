#pragma once

#include <string_view>

#include "klve/settings.h"
#include "platform/keys.h"
#include "platform/text_screen.h"

namespace kelvora::klve {

/// Everything around the text: header, progress notes, ruler, switches and function-key labels.
class status_lines {
public:
    status_lines(platform::text_screen& screen, const edit_settings& settings)
        : screen_(screen), settings_(settings) {}

    /// Until this is first called there is no session, and neither ruler nor labels are drawn.
    void showfilehdr(std::string_view name, bool newfile);
    /// The switches, and the cursor's shape.
    void drawstatus();
    /// The labels that go with the modifiers held.
    void showkeys(platform::modifiers held);

    /// For a screen whose first column is column `hoffset` of the text.
    void drawruler(int hoffset);
    /// Puts a text on the message row, until restore_message_row brings the ruler back. Meanwhile
    /// the row is the screen's prompt, so that a short terminal still shows it.
    void show_message(std::string_view text);
    /// The same for a note that waits for nothing: the terminal keeps its row, but its columns
    /// stay with the cursor.
    void show_note(std::string_view text);
    void restore_message_row();

    /// A blinking word at the right of row 1, for as long as something is being done.
    void showwait(std::string_view word = "Wait");
    void endwait();
    /// How a search ended, in the same place.
    void show_outcome(std::string_view text);
    void show_changes(std::int64_t count);

private:
    platform::text_screen& screen_;
    const edit_settings& settings_;
    bool insession_ = false;
    int hoffset_ = 0;
};

}  // namespace kelvora::klve
