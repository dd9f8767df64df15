#pragma once

#include <string>

#include "klve/forms.h"
#include "klve/text_view.h"

namespace kelvora::klve {

/// The commands that lay paragraphs out anew. They need Document mode, and empty `recall`.
class formatter {
public:
    formatter(text_view& view, text_buffer& text, const edit_settings& settings,
              status_lines& status, keyboard& keys, prompts& ask, std::string& recall)
        : view_(view),
          text_(text),
          settings_(settings),
          status_(status),
          keys_(keys),
          ask_(ask),
          recall_(recall) {}

    /// From the cursor's row to the end of its paragraph.
    void reformcmd();
    /// From the cursor's row to the end of the text, or until a key is pressed.
    void reformend();
    void centreline();

private:
    struct reformed {
        text_position end = 0;
        int last_line_columns = 0;
    };

    void needdocmode() const;
    text_position start_at_cursor_row();
    reformed reform(text_position start);
    text_position reform_or_skip(text_position start);
    text_position close_paragraph(text_position start);

    text_view& view_;
    text_buffer& text_;
    const edit_settings& settings_;
    status_lines& status_;
    keyboard& keys_;
    prompts& ask_;
    std::string& recall_;
};

/// Lets the user set the margins and choose whether lines are justified.
void marginform(edit_settings& settings, forms& form, prompts& ask);

}  // namespace kelvora::klve
