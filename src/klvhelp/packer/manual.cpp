/*
 * Reads a chapter line by line into topics, and splits a topic's lines into passages for printing.
 * A topic mark opens a topic, and the lines up to the next mark go to the topic opened last. The
 * first fault ends the reading with an error that names the place.
 */
#include "klvhelp/packer/manual.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/format.h"
#include "base/text.h"
#include "klvhelp/help_format.h"

namespace kelvora::klvhelp {
namespace {

constexpr std::string_view title_mark = "# ";
constexpr std::string_view topic_mark = "= ";
constexpr std::string_view indent = "    ";

/// The viewer looks names up in their normal form, and would not find any other.
std::string checked_name(std::string_view written, const base::source_location& where) {
    const std::string_view name = base::trim(written);
    if (name.empty() || name != NormalizeName(name)) {
        throw base::fatal_error(
            base::format("a name has 1 to %d characters, in capitals", name_width), where);
    }
    return std::string(name);
}

void add_line(written_topic& open, std::string_view line, const base::source_location& where) {
    // Tested first, so a list of related names may be wider than a line of text, and no text line
    // can begin with the mark.
    if (line.starts_with(related_mark)) {
        for (const std::string_view name : base::split(line.substr(1), ",")) {
            open.related.push_back(checked_name(name, where));
        }
    } else if (line.size() > line_width) {
        throw base::fatal_error(base::format("the line is over %d characters", line_width), where);
    } else if (!line.empty() || !open.lines.empty()) {
        // Empty lines before the first text are dropped; later ones are kept because they part the
        // paragraphs.
        open.lines.emplace_back(line);
    }
}

void drop_last_empty_lines(auto& lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

}  // namespace

chapter read_chapter(const std::string& file_name, std::string_view text) {
    chapter read;
    base::source_location where{file_name};
    for (const std::string_view line : base::split_lines(text)) {
        ++where.line;
        if (!std::ranges::all_of(line, base::is_printable)) {
            throw base::fatal_error("only printable ASCII characters are allowed", where);
        }
        if (where.line == 1 && line.starts_with(title_mark)) {
            read.title = line.substr(title_mark.size());
        } else if (line.starts_with(topic_mark)) {
            read.topics.push_back({{checked_name(line.substr(topic_mark.size()), where)}, where});
        } else if (!read.topics.empty()) {
            add_line(read.topics.back(), line, where);
        } else if (!line.empty()) {
            throw base::fatal_error("the text belongs to no topic", where);
        }
    }
    for (written_topic& each : read.topics) drop_last_empty_lines(each.lines);
    return read;
}

std::vector<passage> passages_of(const topic& whole) {
    std::vector<passage> passages;
    // Starts as true so that a first line without indent opens a passage; otherwise back() would
    // be called on an empty vector.
    bool after_empty_line = true;
    for (const std::string_view line : whole.lines) {
        const bool in_block = !passages.empty() && passages.back().indented;
        if (line.empty()) {
            if (in_block) passages.back().lines.push_back(line);
        } else {
            const bool indented = line.starts_with(indent);
            // The lines A, empty, indented B, empty, indented C, D give three passages: A, then B
            // to C with the empty line between them, then D. A change of indent is enough to part
            // C from D.
            if (indented != in_block || (after_empty_line && !indented)) {
                passages.push_back({indented});
            }
            // Only four blanks go, so a line indented by six keeps two.
            passages.back().lines.push_back(line.substr(indented ? indent.size() : 0));
        }
        after_empty_line = line.empty();
    }
    for (passage& each : passages) drop_last_empty_lines(each.lines);
    return passages;
}

}  // namespace kelvora::klvhelp
