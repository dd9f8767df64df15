/*
 * Translates between the '\n' that programs see and the CR LF of files, either for a whole text or
 * piece by piece. In text_reader every byte comes through byte_at and its buffer; peek decides
 * which character comes next, and get moves position_ by the bytes that character took.
 * text_writer looks up the end of the text afresh for each write.
 */
#include "platform/text_stream.h"

#include <algorithm>

#include "base/text.h"

namespace kelvora::platform {

std::string read_text(file& source) {
    std::string text = read_all(source);
    if (text.ends_with(end_of_text_mark)) text.pop_back();
    // Without a '\r' this is the size, and the loop does nothing.
    std::size_t kept = std::min(text.find('\r'), text.size());
    for (std::size_t i = kept; i < text.size(); ++i) {
        // A lone '\r' is kept. At the last index, text[i + 1] is the string's terminating null,
        // which may be read. "a\r\nb" closes up to "a\nb".
        if (text[i] != '\r' || text[i + 1] != '\n') text[kept++] = text[i];
    }
    text.resize(kept);
    return text;
}

std::string to_file_text(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        // A '\r' already in the text is not looked for, so "\r\n" would come out as "\r\r\n".
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

text_reader::text_reader(std::unique_ptr<file> source) : source_(std::move(source)) {}

std::optional<char> text_reader::byte_at(std::uint64_t offset) {
    constexpr std::size_t buffer_size = std::size_t{16} * 1024;
    // The subtraction is unsigned: an offset before the buffer wraps to a huge number, so one test
    // catches both sides.
    if (offset - buffer_start_ >= buffer_.size()) {
        // Looking one byte ahead must not cost the byte before it: a pipe cannot give it again.
        const bool follows = !buffer_.empty() && offset - buffer_start_ == buffer_.size();
        const std::string kept = follows ? std::string{buffer_.back()} : std::string{};
        buffer_ = kept + read_bytes(*source_, offset, buffer_size);
        buffer_start_ = offset - kept.size();
        // Nothing new was read, so this is the end; a kept byte stays in the buffer and can still
        // be asked for.
        if (buffer_.size() == kept.size()) return std::nullopt;
    }
    return buffer_[offset - buffer_start_];
}

std::optional<char> text_reader::peek() {
    const auto c = byte_at(position_);
    if (c == '\r' && byte_at(position_ + 1) == '\n') return '\n';
    // A 1Ah with a byte after it is ordinary text.
    if (c == end_of_text_mark && !byte_at(position_ + 1)) return std::nullopt;
    return c;
}

std::optional<char> text_reader::get() {
    const auto c = peek();
    // peek gives '\n' for a CR LF pair while the byte here is '\r'; that mismatch is what makes
    // the step two bytes.
    if (c) position_ += c == byte_at(position_) ? 1 : 2;
    return c;
}

void text_reader::pass_byte_order_mark() {
    for (std::size_t i = 0; i < base::byte_order_mark.size(); ++i) {
        // A mark that is only partly there leaves position_ where it was.
        if (byte_at(position_ + i) != base::byte_order_mark[i]) return;
    }
    position_ += base::byte_order_mark.size();
}

std::optional<std::string> text_reader::read_line(std::size_t limit) {
    if (!peek()) return std::nullopt;
    std::string line;
    // With a limit of 3, "abcd\n" comes as "abc" and then "d\n".
    while (line.size() < limit && !line.ends_with('\n')) {
        const auto c = get();
        if (!c) break;
        line += *c;
    }
    return line;
}

text_writer::text_writer(std::unique_ptr<file> target) : target_(std::move(target)) {}

void text_writer::write(std::string_view text) {
    // Another program may be appending too: under the lock, the end found is still the end when
    // the text goes there, and no one writes over the text or into the middle of it.
    const file_lock held(*target_);
    const std::uint64_t size = target_->size();
    // In a 10-byte file that ends in the mark, the text starts at offset 9 and overwrites it.
    const bool marked = size > 0 && read_bytes(*target_, size - 1, 1).ends_with(end_of_text_mark);
    const std::uint64_t end_of_text = marked ? size - 1 : size;
    try {
        target_->write_at(end_of_text, to_file_text(text));
    } catch (const file_error&) {
        // Cuts off whatever part of the text had arrived before the failure.
        target_->truncate(end_of_text);
        throw;
    }
}

}  // namespace kelvora::platform
