#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "klve/text_buffer.h"

namespace kelvora::klve {

/// A stretch of text that reads as the search text, with the hidden bytes and padding behind it.
struct text_match {
    text_position start = 0;
    text_position end = 0;
};

/// Finds one search text, ever further on. Case counts; styles, markers and padding do not.
class matcher {
public:
    enum class settings_lines { searched, skipped };

    /// `pattern` must not be empty.
    matcher(text_buffer& text, std::string_view pattern, settings_lines settings)
        : text_(text), pattern_(pattern), settings_(settings) {}

    /// The first match at or after `from`, which must lie behind every earlier match.
    std::optional<text_match> findnext(text_position from);

    /// Gives the position after the replacement. That takes the style of the match's first
    /// character, and keeps the block markers that stood in the match.
    text_position replace(const text_match& match, std::string_view replacement);

private:
    std::optional<text_match> matchat(text_position start);
    bool in_settings_line(text_position p);

    text_buffer& text_;
    std::string pattern_;
    settings_lines settings_;
    /// The last answer of in_settings_line, which saves going back over a long line for each match.
    text_position checked_ = nowhere;
    bool checked_in_settings_ = false;
};

}  // namespace kelvora::klve
