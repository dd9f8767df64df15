#pragma once

#include <cstdint>
#include <string>

#include "klve/block_marking.h"
#include "klve/blocks.h"
#include "klve/deleting.h"
#include "klve/formatter.h"
#include "klve/printing.h"
#include "klve/saving.h"
#include "klve/search.h"
#include "klve/typing.h"
#include "platform/machine.h"

namespace kelvora::klve {

/// The editing of one file. It owns the pieces of the editor, and hands each key to one of them.
class session {
public:
    session(platform::machine& pc, std::string filename);

    /// Edits until the user leaves, with `startskip` lines above the screen at first. Throws
    /// base::fatal_error when the file cannot be loaded.
    void edsession(std::int64_t startskip);

private:
    void loadfile();
    void keyloop();
    template <typename Command>
    void carry_out(const Command& command);

    /// These give false for a key that does not apply.
    bool dokeyclass(keycode typed);
    bool edit_key(keycode typed);
    bool dokey(keycode typed);

    void toggle_document_mode();
    void update();

    platform::machine& pc_;
    platform::text_screen& screen_;
    std::string filename_;
    bool leaving_ = false;

    edit_settings settings_;
    /// The text that Recall inserts.
    std::string recall_;

    status_lines status_{screen_, settings_};
    keyboard keys_{pc_.console, status_};
    prompts ask_{screen_, keys_, status_, pc_.printer};
    forms forms_{screen_, keys_, ask_};
    disk drives_{pc_.files, [this](std::string_view problem) { return ask_.ask_retry(problem); }};
    text_buffer text_{drives_};
    text_view view_{text_, settings_, screen_, status_};

    movement cursor_{view_, text_, settings_, status_};
    typing typing_{view_, text_, settings_};
    deleting deleting_{view_, cursor_, settings_, recall_};
    formatter formatter_{view_, text_, settings_, status_, keys_, ask_, recall_};
    block_marking marking_{view_, text_, cursor_, recall_};
    blocks blocks_{view_, text_, drives_, status_, ask_, recall_};
    search search_{view_, text_, screen_, status_, keys_, ask_};
    printing printing_{view_, text_, pc_.printer, status_, keys_, ask_};
    saving saving_{filename_, view_, text_, drives_, pc_.console, status_, ask_};
};

}  // namespace kelvora::klve
