#pragma once

#include <string_view>
#include <vector>

namespace kelvora::base {

inline constexpr std::string_view white_space = " \t\n\r\f";
/// What some editors put in front of every UTF-8 file that they save.
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view trim_left(std::string_view text, std::string_view unwanted = white_space);
std::string_view trim_right(std::string_view text, std::string_view unwanted = white_space);
std::string_view trim(std::string_view text, std::string_view unwanted = white_space);

/// The non-empty runs of `text` between separators.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separators = white_space);

/// The text after the byte-order mark that it begins with, if it begins with one.
std::string_view without_byte_order_mark(std::string_view text);

/// The lines of `text` without their line feeds, empty ones included. The last needs no line feed.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace kelvora::base
