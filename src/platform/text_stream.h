#pragma once

// Text files. Programs see '\n'; files get CR LF and may have either line end. A 1Ah that is the
// last byte of a file is its end mark, not text.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace kelvora::platform {

inline constexpr char end_of_text_mark = '\x1A';

/// The whole text of a file.
std::string read_text(file& source);

/// The bytes that a file holds for `text`.
std::string to_file_text(std::string_view text);

/// Reads a text of any size through a buffer.
class text_reader {
public:
    explicit text_reader(std::unique_ptr<file> source);

    /// The next character; nothing at the end.
    std::optional<char> get();
    std::optional<char> peek();
    /// Passes over the byte-order mark that comes next, if one does: at the start of a file.
    void pass_byte_order_mark();

    /// The next line with its '\n', if it has one; nothing at the end. A line longer than `limit`
    /// characters, the '\n' counted, comes in pieces.
    std::optional<std::string> read_line(
        std::size_t limit = std::numeric_limits<std::size_t>::max());

    /// Positions count the bytes of the file, carriage returns included.
    std::uint64_t tell() const { return position_; }
    void seek(std::uint64_t position) { position_ = position; }

private:
    std::optional<char> byte_at(std::uint64_t offset);

    std::unique_ptr<file> source_;
    std::string buffer_;
    std::uint64_t buffer_start_ = 0;
    std::uint64_t position_ = 0;
};

/// Appends to a text file, in front of its end mark. Nothing is held back, so nothing is lost
/// however the program ends; a write that fails is taken back whole before it throws. Each text
/// goes whole to the end that the file has at that moment, under the file's lock, so programs
/// that append to one file at once lose nothing of each other's.
class text_writer {
public:
    explicit text_writer(std::unique_ptr<file> target);

    void write(std::string_view text);

private:
    std::unique_ptr<file> target_;
};

}  // namespace kelvora::platform
