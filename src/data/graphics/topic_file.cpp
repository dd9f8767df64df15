/*
 * Finds topics in a text file and reads them word by word. topicindex records where the text after
 * each heading starts, and read opens the file anew and seeks there, so topicindex must run first
 * for names to be found. The topic_reader then owns its stream and needs nothing from the
 * topic_file.
 */
#include "data/graphics/topic_file.h"

#include "base/ascii.h"

namespace kelvora::data {
namespace {

constexpr std::string_view extension = ".txt";
constexpr char topic_mark = '*';
constexpr char plain_mark = '|';

constexpr bool is_separator(char c) {
    return c == ' ' || c == '.' || c == ',' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<topic_reader::word> topic_reader::next() {
    word found;
    while (const std::optional<char> c = source_.peek()) {
        // The mark is only peeked at, so further calls keep giving nothing.
        if (c == topic_mark) return std::nullopt;
        // The separator stays in the source and becomes the next word. The text "see |cat." gives
        // "see", a blank, a plain "cat" and a full stop.
        if (is_separator(*c) && !found.text.empty()) break;
        source_.get();
        if (c == plain_mark) {
            found = {.plain = true};
            continue;
        }
        found.text += *c;
        if (is_separator(*c)) break;
    }
    if (found.text.empty()) return std::nullopt;
    return found;
}

topic_file::topic_file(const dbase::file_opener& opener, std::string_view name)
    : opener_(opener), file_name_(std::string(name).append(extension)) {}

void topic_file::topicindex() {
    topictab_.clear();
    std::optional<platform::text_reader> source = open();
    while (source && topictab_.size() < max_topics) {
        const std::optional<std::string> line = source->read_line();
        if (!line) break;
        if (!line->starts_with(topic_mark)) continue;
        const std::string heading = line->substr(0, line->find_first_of(" \n"));
        // A heading "*Cats and dogs" is stored as "CATS", with the position just after its line.
        // If a name occurs twice, emplace keeps the first.
        topictab_.emplace(base::to_upper(heading.substr(1)), source->tell());
    }
}

bool topic_file::has_topic(std::string_view name) const {
    return topictab_.contains(base::to_upper(name));
}

std::optional<topic_reader> topic_file::read(std::string_view name) const {
    std::optional<platform::text_reader> source = open();
    if (!source) return std::nullopt;
    const auto topic = topictab_.find(base::to_upper(name));
    if (topic != topictab_.end()) source->seek(topic->second);
    return topic_reader(std::move(*source));
}

std::optional<platform::text_reader> topic_file::open() const {
    auto file = opener_.openkind(file_name_, dbase::file_kind::hypertext);
    if (!file) return std::nullopt;
    platform::text_reader reader(std::move(file));
    // A mark left in place would keep a heading on the first line from starting with '*'.
    reader.pass_byte_order_mark();
    return reader;
}

}  // namespace kelvora::data
