#pragma once

// Little-endian numbers in file contents. Bytes are held in std::string throughout.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvora::base {

/// The number at `offset`. Bytes past the end count as 0, so a short record cannot be overrun.
template <typename Number>
constexpr Number load_le(std::string_view bytes, std::size_t offset = 0) {
    if constexpr (std::same_as<Number, double>) {
        return std::bit_cast<double>(load_le<std::uint64_t>(bytes, offset));
    } else {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(Number) && offset + i < bytes.size(); ++i) {
            value |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
        }
        return static_cast<Number>(value);
    }
}

/// The bytes of a number. Name the type: `le_bytes<std::uint16_t>(count)`.
template <typename Number>
std::string le_bytes(std::type_identity_t<Number> value) {
    if constexpr (std::same_as<Number, double>) {
        return le_bytes<std::uint64_t>(std::bit_cast<std::uint64_t>(value));
    } else {
        std::string bytes(sizeof(Number), '\0');
        for (std::size_t i = 0; i < sizeof(Number); ++i) {
            bytes[i] = static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
        }
        return bytes;
    }
}

}  // namespace kelvora::base
