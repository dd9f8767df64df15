/*
 * Turns the text of the message file into a table of numbered lines and refuses a file that is too
 * short. loadmsgs finds and reads the file, the constructor cuts and decodes its lines in order,
 * and the count kept there is what loadmsgs then checks.
 */
#include "engine/message_table.h"

#include <algorithm>

#include "base/errors.h"
#include "base/text.h"
#include "platform/text_stream.h"

namespace kelvora::engine {
namespace {

// Must not be less than lines_read, or loadmsgs would refuse every file.
constexpr std::size_t max_lines = 390;
/// The last line that the programs read.
constexpr auto lines_read = static_cast<std::size_t>(msg::tan_word);
constexpr std::size_t max_line_length = 80;
constexpr std::size_t shortest_line_with_break = 3;
constexpr std::size_t first_padded_line = 142;

// Looks for the line end in the first 80 characters only. After exactly 80 it is still in the text
// and yields an empty line, so later lines move on by one number.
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

// All 390 slots exist from the start, so operator[] finds an empty string for a line the text
// lacks.
message_table::message_table(std::string_view text) : lines_(max_lines) {
    text = base::without_byte_order_mark(text);
    for (; lines_held_ < max_lines && !text.empty(); ++lines_held_) {
        // Slots count from 0 and line numbers from 1.
        lines_[lines_held_] = decode(take_line(text), lines_held_ + 1);
    }
}

message_table loadmsgs(platform::file_system& files) {
    const auto name = find_system_file(files, message_table::file_name);
    if (!name) {
        throw base::fatal_error(
            "the message file is neither in this directory nor in " + files.installation(),
            {.file = std::string(message_table::file_name)});
    }
    message_table table(read_text(*platform::open_to_read_through(files, *name)));
    if (table.lines_held() < lines_read) {
        throw base::fatal_error(base::format("this message file is unusable: it has %d lines, and "
                                             "klv needs all %d",
                                             table.lines_held(), lines_read),
                                {.file = *name});
    }
    return table;
}

}  // namespace kelvora::engine
