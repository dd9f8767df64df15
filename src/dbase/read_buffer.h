#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace kelvora::dbase {

/// Reads ahead in a binary file: far while it is read in order, a little after a jump.
class read_buffer {
public:
    explicit read_buffer(platform::file& source) : source_(source) {}

    /// `count` bytes from `offset`, or fewer at the end of the file. Valid until the next call.
    std::string_view view(std::uint64_t offset, std::size_t count) {
        if (offset < start_ || offset + count > start_ + filled_) fill(offset, count);
        return std::string_view(bytes_.data(), filled_).substr(offset - start_, count);
    }

    /// Forgets what was read ahead, because the file may have changed.
    void discard() { filled_ = 0; }

private:
    void fill(std::uint64_t offset, std::size_t count);

    platform::file& source_;
    std::string bytes_;
    std::uint64_t start_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace kelvora::dbase
