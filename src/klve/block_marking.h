#pragma once

#include <string>

#include "klve/movement.h"

namespace kelvora::klve {

/// Saying where the block is. A new block is marked by moving the cursor from its start to its end;
/// the ends of one that exists can be moved. Marking or cancelling a block empties `recall`.
class block_marking {
public:
    block_marking(text_view& view, text_buffer& text, movement& cursor, std::string& recall)
        : view_(view), text_(text), cursor_(cursor), recall_(recall) {}

    /// Starts marking at the cursor, or moves the start of the block there.
    void blockbegin();
    /// Each of these gives false for a key that does not apply.
    [[nodiscard]] bool blockendmove();
    [[nodiscard]] bool blockcancel();
    /// Takes every key for as long as text_buffer::marking.
    [[nodiscard]] bool mark(keycode typed);

private:
    bool may_end_here() const;
    bool extend_to(char wanted);
    bool extend_by(keycode cursor_key);

    text_view& view_;
    text_buffer& text_;
    movement& cursor_;
    std::string& recall_;
};

}  // namespace kelvora::klve
