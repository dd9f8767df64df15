/*
 * Breaks paragraphs into lines and writes those lines out. fitline measures how many bytes fit by
 * taking one word after another, emitline turns those bytes into a finished line, and justify
 * widens the gaps. The columns found by fitline go back into emitline, which derives from them how
 * much padding is missing.
 */
#include "klve/line_layout.h"

#include <algorithm>
#include <vector>

namespace kelvora::klve {
namespace {

bool separates_words(char c) {
    return c == ' ' || c == code::soft_return;
}

int printed_width(char c) {
    return is_hidden(c) || is_print_control(c) || c == code::padding ? 0 : 1;
}

/// Takes a word and the blanks after it; gives the columns that the line then needs.
int take_word(std::string_view paragraph, linefit& line) {
    bool in_blanks = false;
    for (; line.bytes < paragraph.size(); ++line.bytes) {
        const char c = paragraph[line.bytes];
        if (separates_words(c)) {
            in_blanks = true;
        } else if (in_blanks && c != code::padding && !is_marker(c)) {
            // The next word has begun; its first byte is not counted, so the next call starts
            // exactly there.
            return line.columns;
        } else if (c == code::print_command) {
            break;
        } else if (c == code::hard_return) {
            ++line.bytes;
            line.last = true;
            // The extra column makes the hard return count for the fit, while line.columns stays
            // without it.
            return line.columns + 1;
        }
        line.columns += printed_width(c);
    }
    line.last = true;
    return line.columns;
}

/// The offsets of the words that follow a blank.
std::vector<std::size_t> gap_ends(std::string_view line) {
    std::vector<std::size_t> ends;
    bool in_gap = false;
    for (std::size_t i = 0; i < line.size() && !is_line_end(line[i]); ++i) {
        if (line[i] == code::padding || is_hidden(line[i])) continue;
        if (in_gap && line[i] != ' ') ends.push_back(i);
        in_gap = line[i] == ' ';
    }
    return ends;
}

}  // namespace

linefit fitline(std::string_view paragraph, int width) {
    linefit line;
    take_word(paragraph, line);
    while (!line.last && line.columns < width) {
        // The word is tried on a copy, so one that is too wide leaves the line as it was. With a
        // width of 9, "one two three" yields "one two " with 8 columns, as the third word would
        // need 13.
        linefit longer = line;
        if (take_word(paragraph, longer) > width) break;
        line = longer;
    }
    return line;
}

std::string emitline(std::string_view fitted, int columns, const edit_settings& settings) {
    std::string line(fitted);
    std::erase(line, code::padding);
    // Old soft returns become blanks first, so that the last blank found below is the only one
    // turned into a line end.
    std::ranges::replace(line, code::soft_return, ' ');
    if (!line.ends_with(code::hard_return)) {
        const std::size_t last_blank = line.rfind(' ');
        if (last_blank != std::string::npos) line[last_blank] = code::soft_return;
        // A line with a hard return never gets here and stays unjustified.
        if (settings.justifyon)
            line = justify(line, settings.line_width() - columns).value_or(line);
    }
    return std::string(settings.leftmargin, code::padding) + line;
}

std::optional<std::string> justify(std::string_view line, int count) {
    std::string widened(line);
    if (count <= 0) return widened;
    const std::vector<std::size_t> ends = gap_ends(line);
    const int gaps = static_cast<int>(ends.size()) - 1;
    if (gaps < 1) return std::nullopt;
    // Works from right to left, because each insertion shifts the offsets behind it. With 5 bytes
    // for 3 gaps, the last two get 2 each and the one before them gets 1.
    for (int from_right = 0; from_right < gaps; ++from_right) {
        const int share = count / gaps + (from_right < count % gaps ? 1 : 0);
        widened.insert(ends[gaps - from_right], share, code::padding);
    }
    return widened;
}

}  // namespace kelvora::klve
