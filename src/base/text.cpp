/*
 * Trims texts and cuts them into words or lines, without copying: the results are views that last
 * only as long as the caller's text.
 */
#include "base/text.h"

#include <algorithm>

namespace kelvora::base {

std::string_view trim_left(std::string_view text, std::string_view unwanted) {
    // With nothing but unwanted characters the search gives npos, and substr would throw; the
    // minimum turns that into an empty text.
    return text.substr(std::min(text.find_first_not_of(unwanted), text.size()));
}

std::string_view trim_right(std::string_view text, std::string_view unwanted) {
    const std::size_t last = text.find_last_not_of(unwanted);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view trim(std::string_view text, std::string_view unwanted) {
    return trim_left(trim_right(text, unwanted), unwanted);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    // Trimming first is what keeps empty words out: "a  b" gives "a" and "b".
    while (!(text = trim_left(text, separators)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view without_byte_order_mark(std::string_view text) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    return text;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find('\n')));
        // The extra one is the line feed, which a last line may lack. A text ending in a line feed
        // gets no empty line after it.
        text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
    }
    return lines;
}

}  // namespace kelvora::base
