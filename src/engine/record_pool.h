#pragma once

#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>

namespace kelvora::engine {

/// Memory for the records of one rule base: packed side by side, and released all at once.
class record_pool {
public:
    /// A copy of the records in the pool.
    template <typename Record>
    requires std::is_trivially_destructible_v<Record> std::span<Record> xalloc(
        std::span<const Record> records) {
        if (records.empty()) return {};
        auto* copy = static_cast<Record*>(memory_.allocate(records.size_bytes(), alignof(Record)));
        std::uninitialized_copy(records.begin(), records.end(), copy);
        return {copy, records.size()};
    }

    std::string_view xstrdup(std::string_view text) {
        const std::span<char> copy = xalloc<char>(text);
        return {copy.data(), copy.size()};
    }

    void xfree() { memory_.release(); }

private:
    std::pmr::monotonic_buffer_resource memory_;
};

}  // namespace kelvora::engine
