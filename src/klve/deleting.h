#pragma once

#include <string>

#include "klve/movement.h"

namespace kelvora::klve {

/// The keys that take text away. Those that give false found nothing to delete.
class deleting {
public:
    /// A deleted word or line is left in `recall`.
    deleting(text_view& view, movement& cursor, const edit_settings& settings, std::string& recall)
        : view_(view),
          image_(view.image()),
          cursor_(cursor),
          settings_(settings),
          recall_(recall) {}

    [[nodiscard]] bool delchar();
    [[nodiscard]] bool backspace();
    /// The rest of the word, or of the run of blanks, or else the line end.
    [[nodiscard]] bool delword();
    [[nodiscard]] bool delwordleft();
    void delline();

private:
    void cut(cell_index first, cell_index last);

    text_view& view_;
    screen_image& image_;
    movement& cursor_;
    const edit_settings& settings_;
    std::string& recall_;
};

}  // namespace kelvora::klve
