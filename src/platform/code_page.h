#pragma once

// Code page 437, the character set of the screen.

#include <cstdint>
#include <optional>
#include <string>

namespace kelvora::platform {

/// Every code has a picture, the control codes too; 00h and FFh look like a blank.
char32_t to_unicode(std::uint8_t code);

/// The code of a character that can be typed: ASCII or the upper half.
std::optional<std::uint8_t> from_unicode(char32_t character);

std::string to_utf8(char32_t character);

}  // namespace kelvora::platform
