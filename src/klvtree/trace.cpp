#include "klvtree/trace.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "klvtree/failure.h"
#include "platform/text_stream.h"

namespace kelvora::klvtree {
namespace {

constexpr char level_mark = '!';
constexpr std::string_view indentation = " !";

/// The last line counts even without its line feed, and even if it holds only a carriage return.
std::optional<std::string> readtrcline(platform::text_reader& reader, const build& variant) {
    std::optional<std::string> line = reader.read_line();
    if (!line) return std::nullopt;
    if (line->ends_with('\n')) line->pop_back();
    std::erase(*line, '\r');
    if (variant.hyphens_for_underscores) std::ranges::replace(*line, '_', '-');
    return line;
}

/// A label ends at a zero byte.
std::string dupstr(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace

int trace::maxlevel() const {
    return rowlevel.empty() ? 0 : std::ranges::max(rowlevel);
}

trace read_trace(std::unique_ptr<platform::file> source, const build& variant) {
    const std::string name = source->name();
    platform::text_reader reader(std::move(source));
    // A trace may be written by hand, in an editor that puts a mark in front of the text.
    reader.pass_byte_order_mark();
    trace lines;
    while (const auto line = readtrcline(reader, variant)) {
        const std::string_view text = base::trim_left(*line, indentation);
        const auto level =
            1 + std::count(line->begin(), line->end() - std::ssize(text), level_mark);
        if (level > deepest_level) continue;
        if (lines.nrows() == most_rows) throw viewer_error(failure::too_big, name);
        lines.rowlevel.push_back(static_cast<int>(level));
        lines.rowtext.push_back(dupstr(text));
    }
    if (lines.nrows() == 0) throw viewer_error(failure::empty, name);
    return lines;
}

}  // namespace kelvora::klvtree
