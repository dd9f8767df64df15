/*
 * Builds the help file in memory from the topics sorted by name. Each topic is compressed by
 * itself and its place noted in the index, which is compressed last because only then are all
 * offsets known. A broken limit throws before any byte is returned.
 */
#include "klvhelp/packer/pack.h"

#include <map>

#include "base/bytes.h"
#include "base/format.h"
#include "klvhelp/help_format.h"
#include "klvhelp/lzw.h"

namespace kelvora::klvhelp {
namespace {

/// In this order a name comes before all that begin with it, so the viewer finds it exactly.
using topics_by_name = std::map<std::string, const written_topic*>;

void check_limit(std::size_t count, std::size_t limit, std::string_view what,
                 const base::source_location& where = {}) {
    if (count <= limit) return;
    throw base::fatal_error(base::format("%d %s, where the limit is %d", count, what, limit),
                            where);
}

// The map points into chapters, which must outlive it.
topics_by_name sort_topics(const manual& chapters) {
    topics_by_name topics;
    for (const chapter& part : chapters) {
        for (const written_topic& each : part.topics) {
            if (!topics.emplace(each.Name, &each).second) {
                throw base::fatal_error("there is already a topic " + each.Name, each.where);
            }
        }
    }
    if (topics.empty()) throw base::fatal_error("there are no topics");
    check_limit(topics.size(), max_topics, "topics");
    return topics;
}

// Serves topics and the index alike. A full index has 150 lines of 42 bytes, 6300 in all, so it
// stays within the limit for text.
std::string checked_stream(const std::string& text, const base::source_location& where = {}) {
    check_limit(text.size(), max_text_size, "bytes of text", where);
    std::string stream = compress(text);
    check_limit(stream.size(), max_stream_size, "bytes when compressed", where);
    return stream;
}

std::string pack_topic(const written_topic& packed, const topics_by_name& topics) {
    check_limit(packed.related.size(), max_related, "related topics", packed.where);
    check_limit(packed.lines.size(), max_lines, "lines", packed.where);

    // The name comes first, then the related names, then the lines; the mark tells the last two
    // apart.
    std::string text = packed.Name + std::string(line_end);
    for (const std::string& name : packed.related) {
        if (!topics.contains(name))
            throw base::fatal_error("there is no topic " + name, packed.where);
        text.append(1, related_mark).append(name).append(line_end);
    }
    for (const std::string& line : packed.lines) text.append(line).append(line_end);
    return checked_stream(text, packed.where);
}

std::string index_line(std::string name, std::size_t offset, std::size_t size) {
    name.resize(name_width, ' ');
    for (const std::size_t number : {offset, size}) {
        const std::string digits = std::to_string(number);
        // Numbers stand at the right of 7 columns. Offsets stay below 150 times 4000, so 6 digits
        // are enough and the count of blanks cannot wrap below zero.
        name.append(number_width - digits.size(), ' ').append(digits);
    }
    return name.append(line_end);
}

}  // namespace

std::string pack(const manual& chapters) {
    const topics_by_name topics = sort_topics(chapters);
    std::string index;
    std::string data;
    for (const auto& [name, each] : topics) {
        const std::string stream = pack_topic(*each, topics);
        // Must come before data grows: with streams of 300 and 200 bytes the offsets are 0 and
        // 300, counted from the end of the index.
        index += index_line(name, data.size(), stream.size());
        data += stream;
    }
    const std::string stream = checked_stream(index);
    // checked_stream allows at most 4000 bytes, so the cast loses nothing.
    const auto size = static_cast<std::uint16_t>(stream.size());
    return std::string(signature) + base::le_bytes<std::uint16_t>(size) + stream + data;
}

}  // namespace kelvora::klvhelp
