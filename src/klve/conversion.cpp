/*
 * Turns the bytes of a file into text and back. The loader fetches fixed-size pieces into a store
 * of converted text and hands out as much as is asked for. Column, previous byte and end mark are
 * kept between pieces, so the result does not depend on where a piece ends.
 */
#include "klve/conversion.h"

#include <utility>

#include "klve/text_codes.h"

namespace kelvora::klve {
namespace {

constexpr std::size_t piece_size = 4096;
constexpr std::size_t tab_width = 8;

}  // namespace

text_loader::text_loader(disk& drives, std::shared_ptr<platform::file> source)
    : drives_(drives), source_(std::move(source)), ended_(source_ == nullptr) {}

std::string text_loader::readconv(std::size_t room) {
    while (converted_.size() < room && !ended_) read_piece();
    std::string text = converted_.substr(0, room);
    // What exceeds `room` stays for the next call.
    converted_.erase(0, room);
    return text;
}

void text_loader::read_piece() {
    const std::string piece = drives_.attempt(source_->name(), [&](platform::file_system&) {
        return platform::read_bytes(*source_, offset_, piece_size);
    });
    // The offset moves only after a successful read, so a retry reads the same piece again.
    offset_ += piece.size();
    for (const char byte : piece) convert(byte);
    // Behind the end mark the file is read only to learn whether anything is lost there.
    ended_ = piece.size() < piece_size || (past_end_mark_ && dropped_);
}

void text_loader::convert(char byte) {
    // The previous byte is noted for every byte, so CR LF gives one hard return even when split
    // between two pieces. LF CR gives two.
    const bool after_return = std::exchange(previous_, byte) == '\r';
    if (byte == code::end_of_text) {
        past_end_mark_ = true;
    } else if (past_end_mark_ || !(is_kept(byte) || byte == '\t' || byte == '\r' || byte == '\n')) {
        dropped_ = true;
    } else if (byte == '\t') {
        const std::size_t blanks = tab_blanks(column_);
        converted_.append(blanks, ' ');
        column_ += blanks;
    } else if (is_kept(byte)) {
        converted_ += byte;
        ++column_;
    } else if (byte == '\r' || !after_return) {
        converted_ += code::hard_return;
        column_ = 0;
    }
}

// Column 5 gives 3 blanks; column 8 gives 8, never 0.
std::size_t tab_blanks(std::size_t column) {
    return tab_width - column % tab_width;
}

std::string writeconv(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        if (c == code::hard_return) bytes += "\r\n";
        if (is_kept(c)) bytes += c;
    }
    return bytes;
}

}  // namespace kelvora::klve
