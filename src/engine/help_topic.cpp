#include "engine/help_topic.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/ascii.h"
#include "base/numbers.h"
#include "platform/text_stream.h"

namespace kelvora::engine {
namespace {

constexpr std::string_view page_break = ".pa";
constexpr char pause_mark = '~';
/// This one file is also sought in drive A.
constexpr std::string_view system_topics = "klvhelp.txt";

std::unique_ptr<platform::file> open_topics(const dbase::file_opener& opener,
                                            const std::string& name) {
    auto found = opener.openkind(name, dbase::file_kind::help_topics);
    if (found || !base::nocase_equal(name, system_topics)) return found;
    return dbase::open_read_through(opener.files(), "a:" + std::string(system_topics));
}

/// Nothing at the end of the index or of the file.
std::optional<std::string> read_index_word(platform::text_reader& reader) {
    while (reader.peek() && base::is_space(*reader.peek())) reader.get();
    std::string text;
    while (reader.peek() && !base::is_space(*reader.peek())) text += *reader.get();
    if (text.empty() || text.starts_with(page_break)) return std::nullopt;
    return text;
}

/// Reads the whole index, and returns the offset of the topic's first entry.
std::optional<std::int64_t> read_offset_of(platform::text_reader& reader, std::string_view topic) {
    std::optional<std::int64_t> found;
    while (const auto name = read_index_word(reader)) {
        const auto offset = read_index_word(reader);
        if (!offset) break;
        if (!found && base::nocase_equal(*name, topic)) found = base::read_integer(*offset);
    }
    return found;
}

void show_page(platform::text_reader& reader, window_statements& windows) {
    while (auto line = reader.read_line()) {
        if (line->starts_with(page_break)) return;
        if (line->starts_with(pause_mark)) {
            windows.wait_for_key();
        } else {
            std::ranges::replace(*line, '\n', '\r');
            windows.put_text(*line);
        }
    }
}

}  // namespace

void show_help_topic(const dbase::file_opener& opener, std::string_view base_name,
                     std::string_view topic, window_statements& windows) {
    auto source = open_topics(opener, std::string(base_name) + ".txt");
    if (!source) return;
    platform::file& topics = *source;
    platform::text_reader reader(std::move(source));
    reader.pass_byte_order_mark();

    const auto offset = read_offset_of(reader, topic);
    if (!offset || *offset < 0) return;
    // Only as far as the offset: a pipe is not read to its end for this.
    const auto wanted = static_cast<std::uint64_t>(*offset);
    if (topics.size_up_to(wanted) < wanted) return;
    reader.seek(reader.tell() + *offset);
    show_page(reader, windows);
}

}  // namespace kelvora::engine
