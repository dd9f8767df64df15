#pragma once

#include <string>

#include "klve/prompts.h"
#include "klve/text_view.h"

namespace kelvora::klve {

/// The commands that work on the marked block, and the two that insert other text at the cursor.
/// Deleting a block leaves it in `recall`; all the others leave that empty.
class blocks {
public:
    blocks(text_view& view, text_buffer& text, disk& drives, status_lines& status, prompts& ask,
           std::string& recall)
        : view_(view), text_(text), drives_(drives), status_(status), ask_(ask), recall_(recall) {}

    void blockcopy();
    void blockmove();
    void blockdel();
    /// Gives the characters of the block a style, or takes theirs away.
    void blockattr();

    void recall();
    void insfile();

private:
    void needblock() const;
    text_position begin_work();
    void end_work();
    bool in_block(text_position p) const;
    std::string block_text();
    std::string blocktobuf();
    void replace_block(std::string_view replacement);
    std::unique_ptr<platform::file> askexisting(std::string_view prompt);

    text_view& view_;
    text_buffer& text_;
    disk& drives_;
    status_lines& status_;
    prompts& ask_;
    std::string& recall_;
};

}  // namespace kelvora::klve
