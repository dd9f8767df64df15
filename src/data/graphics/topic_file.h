#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/file_opener.h"
#include "platform/text_stream.h"

namespace kelvora::data {

/// The words of one topic. Every blank, full stop, comma and line end is a word of its own.
class topic_reader {
public:
    struct word {
        std::string text;
        /// A '|' stood before it, which keeps it from being a link.
        bool plain = false;
    };

    explicit topic_reader(platform::text_reader source) : source_(std::move(source)) {}

    /// Nothing once a '*' or the end of the file has ended the topic. A word that runs straight
    /// into a '*' or a '|' is left out.
    std::optional<word> next();

private:
    platform::text_reader source_;
};

/// A text file in which each line that begins with '*' names the topic after it.
class topic_file {
public:
    static constexpr std::size_t max_topics = 1000;

    /// `name` is without its extension.
    topic_file(const dbase::file_opener& opener, std::string_view name);

    /// Finds the topics. A file that does not open has none.
    void topicindex();
    /// Names are compared without regard to case.
    bool has_topic(std::string_view name) const;
    /// For a name that is no topic, the text before the first. Nothing if the file does not open.
    std::optional<topic_reader> read(std::string_view name) const;

private:
    std::optional<platform::text_reader> open() const;

    const dbase::file_opener& opener_;
    std::string file_name_;
    /// Where the text of each topic starts, by its name in capitals.
    std::map<std::string, std::uint64_t> topictab_;
};

}  // namespace kelvora::data
