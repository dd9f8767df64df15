/*
 * Reads a help file made of a header, a compressed index and compressed topics. The constructor
 * decodes the index into TopicTable and works out where the topics begin; LoadTopic then reads and
 * decodes one topic at a time from its entry. Both go through read_stream, which limits the size
 * before and after decoding. A file that breaks the format is refused with an error that names it,
 * and a short read is reported as a read fault.
 */
#include "klvhelp/help_file.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "klvhelp/help_format.h"
#include "klvhelp/lzw.h"

namespace kelvora::klvhelp {
namespace {

constexpr std::size_t max_index_line = 79;
constexpr std::size_t tab_width = 8;

/// Takes the next line off the front of the index.
std::string_view ReadLine(std::string_view& index) {
    // Without a '\r' find gives npos, and min turns that into the length limit.
    const std::string_view line = index.substr(0, std::min(index.find('\r'), max_index_line));
    // The last line may lack its line end, so the count is held to what is left.
    index.remove_prefix(std::min(line.size() + line_end.size(), index.size()));
    return line;
}

/// Blanks and then digits; a field that holds anything else counts as 0.
std::uint32_t number_field(std::string_view line, std::size_t start) {
    // substr throws if it starts past the end, so on a short line the start is moved back and the
    // field is empty.
    const std::string_view field = line.substr(std::min(start, line.size()), number_width);
    const std::string_view digits = base::trim_left(field, " ");
    if (!std::ranges::all_of(digits, base::is_digit)) return 0;
    return static_cast<std::uint32_t>(base::read_integer(digits));
}

std::string expand_tabs(std::string_view line) {
    std::string expanded;
    for (const char c : line) {
        if (c == '\t') {
            // Fills up to the next multiple of 8 in the expanded text: after "ab" a tab adds 6
            // blanks.
            expanded.append(tab_width - expanded.size() % tab_width, ' ');
        } else {
            expanded += c;
        }
    }
    return expanded;
}

void add_line(topic& loaded, std::string_view line) {
    if (line.starts_with(related_mark) && loaded.related.size() < max_related) {
        loaded.related.emplace_back(line.substr(1, name_width));
    } else if (loaded.lines.size() < max_lines) {
        // Tabs are expanded before the cut, so the width counts columns on the screen and not
        // bytes of the file. Lines beyond max_lines are dropped.
        loaded.lines.push_back(expand_tabs(line).substr(0, line_width));
    }
}

}  // namespace

// Keeps a blank only when another character follows it, so a run shrinks to one and blanks at the
// end go: "get  file  " gives "GET FILE". A run in front also leaves one.
std::string NormalizeName(std::string_view name) {
    std::string normal;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool before_word = i + 1 < name.size() && name[i + 1] != ' ';
        if (name[i] != ' ' || before_word) normal += base::to_upper(name[i]);
    }
    return normal.substr(0, name_width);
}

help_file::help_file(std::unique_ptr<platform::file> source) : source_(std::move(source)) {
    ReadIndex();
}

// The key need only be the start of a name, and the first match in index order wins. An empty key
// matches the first topic.
std::optional<int> help_file::FindTopic(std::string_view key) const {
    for (int number = 0; number < TopicCount(); ++number) {
        if (name(number).starts_with(key)) return number;
    }
    return std::nullopt;
}

topic help_file::LoadTopic(int number) {
    // number has to be from 0 to TopicCount() - 1.
    const index_entry& entry = TopicTable[number];
    const std::string text =
        read_stream(data_start_ + entry.Offset, static_cast<std::uint16_t>(entry.Size),
                    "the topic " + NormalizeName(entry.Name));

    topic loaded{.Name = entry.Name};
    std::size_t start = 0;
    for (std::size_t end = 0; (end = text.find(line_end, start)) != std::string::npos;) {
        // start is 0 only for the first line, the heading, which is left out of the topic. Text
        // after the last line end is not added either.
        const bool is_heading = start == 0;
        if (!is_heading) add_line(loaded, std::string_view(text).substr(start, end - start));
        start = end + line_end.size();
    }
    return loaded;
}

void help_file::ReadIndex() {
    // The signature is read by itself first, so a short file of another kind is refused for its
    // signature and not for a header cut off.
    if (read_exactly(0, signature.size()) != signature) refuse("its signature is wrong");
    // The size of the index follows the signature, low byte first: the bytes 34 12 mean 0x1234, or
    // 4660.
    const auto size = base::load_le<std::uint16_t>(read_exactly(0, header_size), signature.size());
    const std::string text = read_stream(header_size, size, "the index");
    // Topic offsets count from the end of the index, so LoadTopic adds this to each of them.
    data_start_ = header_size + size;

    // A single character left over at the end does not make a topic.
    for (std::string_view rest = text; rest.size() > 1;) {
        const std::string_view line = ReadLine(rest);
        std::string padded_name(line);
        // resize pads a short line and cuts a long one, so each stored name has the same width.
        padded_name.resize(name_width, ' ');
        TopicTable.push_back({std::move(padded_name), number_field(line, name_width),
                              number_field(line, name_width + number_width)});
    }
    // The browser takes remainders by the topic count, which must not be 0.
    if (TopicTable.empty()) refuse("it has no topics");
    if (TopicTable.size() > max_topics) refuse(base::format("it has over %d topics", max_topics));
}

std::string help_file::read_exactly(std::uint64_t offset, std::size_t count) {
    std::string bytes = platform::read_bytes(*source_, offset, count);
    // read_bytes may give fewer bytes than asked for; callers rely on getting exactly count.
    if (bytes.size() < count) {
        throw platform::file_error(platform::dos_error::read_fault, source_->name());
    }
    return bytes;
}

std::string help_file::read_stream(std::uint64_t offset, std::size_t size,
                                   const std::string& what) {
    // Tested before reading, so an oversized entry costs no read.
    if (size > max_stream_size) refuse(what + " is too large");
    std::optional<std::string> text = Decompress(read_exactly(offset, size), max_text_size);
    if (!text) refuse(what + " does not decode");
    return std::move(*text);
}

void help_file::refuse(const std::string& fault) const {
    throw corrupt_file(source_->name(), fault);
}

}  // namespace kelvora::klvhelp
