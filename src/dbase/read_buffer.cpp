/*
 * Refills the buffer, reading further ahead when the new offset continues what is held.
 */
#include "dbase/read_buffer.h"

#include <algorithm>

namespace kelvora::dbase {
namespace {

constexpr std::size_t short_read = 4 * 1024;
constexpr std::size_t long_read = 64 * 1024;

}  // namespace

void read_buffer::fill(std::uint64_t offset, std::size_t count) {
    // An offset just past the held bytes still counts as in order; after discard() none does, so
    // the next read is short.
    const bool in_order = filled_ > 0 && offset >= start_ && offset <= start_ + filled_;
    const std::size_t wanted = std::max(count, in_order ? long_read : short_read);
    if (bytes_.size() < wanted) bytes_.resize(wanted);

    discard();  // A read that throws leaves the bytes half replaced.
    start_ = offset;
    filled_ = source_.read_at(offset, {bytes_.data(), wanted});
}

}  // namespace kelvora::dbase
