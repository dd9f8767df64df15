#pragma once

// The help file: a signature, the size of the compressed index, the index, and one compressed text
// for each topic. docs/file-formats.md describes it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvora::klvhelp {

inline constexpr std::string_view signature = "ME";
inline constexpr std::size_t header_size = signature.size() + sizeof(std::uint16_t);
inline constexpr std::string_view line_end = "\r\n";

/// The fields of an index line: the name, then the offset and the size.
inline constexpr std::size_t name_width = 26;
inline constexpr std::size_t number_width = 7;

/// Begins a line of a topic that names a related topic.
inline constexpr char related_mark = '|';

inline constexpr std::size_t max_topics = 150;
inline constexpr std::size_t max_stream_size = 4000;
inline constexpr std::size_t max_text_size = 6999;
inline constexpr std::size_t max_related = 13;
inline constexpr std::size_t max_lines = 199;
inline constexpr std::size_t line_width = 75;

}  // namespace kelvora::klvhelp
