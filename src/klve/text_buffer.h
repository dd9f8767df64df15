#pragma once

#include <memory>
#include <string_view>

#include "klve/paged_buffer.h"

namespace kelvora::klve {

/// How the text has come to differ from its file without the user asking for it.
struct text_losses {
    bool dropped_bytes = false;
    bool split_lines = false;

    text_losses& operator|=(const text_losses& other) {
        dropped_bytes |= other.dropped_bytes;
        split_lines |= other.split_lines;
        return *this;
    }
};

/// The edited text, with the positions that follow it through every change: the top of the screen
/// and the two block markers. Ranges and failures are those of paged_buffer.
class text_buffer {
public:
    explicit text_buffer(disk& drives) : drives_(drives) {}

    /// Must come before anything else. A file that does not exist is a new one, with no text.
    void loadfile(std::string_view name);
    bool newfile() const { return newfile_; }

    char getbufchr(text_position p) { return bytes_->getbufchr(p); }
    std::string_view read(text_position lo, text_position hi) { return bytes_->read(lo, hi); }
    text_position readtoend() { return bytes_->readtoend(); }
    const paged_buffer& bytes() const { return *bytes_; }

    /// A block marker in the range lives on at its copy in `replacement`, if there is one.
    void bufreplace(text_position lo, text_position hi, std::string_view replacement);
    void insert(text_position p, std::string_view text) { bufreplace(p, p, text); }
    /// Like bufreplace, but never short of room: what has been typed must not be refused later.
    void write_back(text_position lo, text_position hi, std::string_view replacement,
                    const text_losses& losses);
    text_losses losses() const;

    /// The first byte on the screen.
    text_position topline() const { return topline_; }
    void set_topline(text_position p) { topline_ = p; }

    /// The positions of the markers, or `nowhere`. While a block is being marked it has no end.
    text_position blockstart() const { return blockstart_; }
    text_position blockend() const { return blockend_; }
    bool blockset() const { return blockstart_ != nowhere && blockend_ != nowhere; }
    bool marking() const { return blockstart_ != nowhere && blockend_ == nowhere; }
    /// Puts code::block_start or code::block_end before the byte at `p`, and nowhere else.
    void place_marker(char marker, text_position p);
    void remove_markers();
    void remove_empty_block();

private:
    void splice(text_position lo, text_position hi, std::string_view replacement);

    disk& drives_;
    std::unique_ptr<paged_buffer> bytes_;
    bool newfile_ = false;
    text_losses losses_;
    text_position topline_ = 0;
    text_position blockstart_ = nowhere;
    text_position blockend_ = nowhere;
};

}  // namespace kelvora::klve
