#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "base/format.h"
#include "engine/message_lines.h"
#include "platform/file_system.h"

namespace kelvora::engine {

/// The line `count` lines further down.
constexpr msg operator+(msg line, int count) {
    return static_cast<msg>(static_cast<int>(line) + count);
}

/// The tag of a syntax error stands on the line before its text.
constexpr msg tag_of(msg syntax_error) {
    return syntax_error + -1;
}

/// Nearly every text that klv shows or recognises, the words of the rule language included.
class message_table {
public:
    static constexpr std::string_view file_name = "klv.msg";

    /// From the text of a message file. A line of three or more characters can end in '*' for a
    /// carriage return or '$' for a line feed, and from line 142 on '!' stands for a blank. A line
    /// of 80 characters or more counts as several. Lines that are missing are empty. A byte-order
    /// mark in front of the first line is passed over.
    explicit message_table(std::string_view text);

    /// How many lines the text held, up to the most that are kept.
    std::size_t lines_held() const { return lines_held_; }

    const std::string& operator[](msg line) const {
        return lines_[static_cast<std::size_t>(line) - 1];
    }

    /// Whether `text` is the word on that line, without regard to case.
    bool is(std::string_view text, msg line) const {
        return base::nocase_equal(text, (*this)[line]);
    }

    template <typename... Arguments>
    std::string format(msg line, const Arguments&... arguments) const {
        return base::format((*this)[line], arguments...);
    }

private:
    std::vector<std::string> lines_;
    std::size_t lines_held_ = 0;
};

/// Reads the message file of the current directory, or else the installation's. A
/// base::fatal_error that names the file if there is neither, if the one found is a device, or if
/// it lacks any of the lines that the programs read: those would be blanks in every text and
/// rule-language word.
message_table loadmsgs(platform::file_system& files);

}  // namespace kelvora::engine
