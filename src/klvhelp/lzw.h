#pragma once

// Streams in the ".Z" format: LZW with codes of 9 to 12 bits.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvora::klvhelp {

/// The text that a stream holds. Nothing when it has no header, asks for wider codes, uses a code
/// that it has not defined, or holds more than `max_size` bytes. The magic is not checked.
std::optional<std::string> Decompress(std::string_view stream, std::size_t max_size);

std::string compress(std::string_view text);

}  // namespace kelvora::klvhelp
