#pragma once

#include <string>
#include <utility>

#include "klve/prompts.h"
#include "klve/text_view.h"

namespace kelvora::klve {

/// The commands that save the text or give it up. Each gives false when the user thinks better of
/// it, and throws when the save fails; either way editing can go on with nothing lost.
class saving {
public:
    saving(std::string filename, text_view& view, text_buffer& text, disk& drives,
           platform::console& console, status_lines& status, prompts& ask)
        : filename_(std::move(filename)),
          view_(view),
          text_(text),
          drives_(drives),
          console_(console),
          status_(status),
          ask_(ask) {}

    /// Saves under the file's own name or another, before leaving.
    [[nodiscard]] bool saveas();
    /// Saves under the file's own name, before going on.
    [[nodiscard]] bool updatefile();
    [[nodiscard]] bool quitedit();

private:
    bool savefile(const std::string& name);
    bool accepts_losses();
    void write_text(platform::file& file) const;

    std::string filename_;
    text_view& view_;
    text_buffer& text_;
    disk& drives_;
    platform::console& console_;
    status_lines& status_;
    prompts& ask_;
};

}  // namespace kelvora::klve
