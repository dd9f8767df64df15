#include "engine/message_table.h"

#include <algorithm>

#include "base/errors.h"
#include "base/text.h"
#include "platform/text_stream.h"

namespace kelvora::engine {
namespace {

constexpr std::size_t max_lines = 390;
constexpr std::size_t max_line_length = 80;
constexpr std::size_t shortest_line_with_break = 3;
constexpr std::size_t first_padded_line = 142;

std::string_view take_line(std::string_view& text) {
    std::string_view line = text.substr(0, max_line_length);
    const std::size_t end = line.find('\n');
    text.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    return line.substr(0, end);
}

std::string decode(std::string_view written, std::size_t number) {
    std::string line(written);
    if (line.size() >= shortest_line_with_break) {
        if (line.back() == '*') line.back() = '\r';
        if (line.back() == '$') line.back() = '\n';
    }
    if (number >= first_padded_line) std::ranges::replace(line, '!', ' ');
    return line;
}

}  // namespace

message_table::message_table(std::string_view text) : lines_(max_lines) {
    text = base::without_byte_order_mark(text);
    for (std::size_t i = 0; i < max_lines; ++i) lines_[i] = decode(take_line(text), i + 1);
}

message_table loadmsgs(platform::file_system& files) {
    const auto name = find_system_file(files, message_table::file_name);
    if (!name) {
        throw base::fatal_error(
            "the message file is neither in this directory nor in " + files.installation(),
            {.file = std::string(message_table::file_name)});
    }
    return message_table(read_text(*files.open(*name, platform::open_mode::read)));
}

}  // namespace kelvora::engine
