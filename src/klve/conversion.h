#pragma once

// Between the bytes of a file and the bytes of the text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "klve/disk.h"

namespace kelvora::klve {

/// Reads a file as text, piece by piece: every kind of line end becomes a hard return, tabs become
/// blanks, bytes that the text cannot hold are dropped, and a 1Ah ends it. A copy reads on by
/// itself, without moving this one.
class text_loader {
public:
    /// Without a `source` the text is empty.
    text_loader(disk& drives, std::shared_ptr<platform::file> source);

    /// The next `room` bytes of text; fewer only at its end.
    std::string readconv(std::size_t room);
    bool moresource() const { return !ended_ || !converted_.empty(); }
    /// Whether something read so far has no place in the text. Tabs and line ends have.
    bool dropped_bytes() const { return dropped_; }

private:
    void read_piece();
    void convert(char byte);

    disk& drives_;
    std::shared_ptr<platform::file> source_;
    std::uint64_t offset_ = 0;
    std::string converted_;
    std::size_t column_ = 0;
    char previous_ = '\0';
    bool past_end_mark_ = false;
    bool ended_;
    bool dropped_ = false;
};

/// How many blanks a Tab at `column` of a line stands for: those up to the next multiple of eight.
std::size_t tab_blanks(std::size_t column);

/// The bytes that a file holds for a piece of the text. The final 1Ah is the caller's.
std::string writeconv(std::string_view text);

}  // namespace kelvora::klve
