#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace kelvora::engine {

/// Records found by the text that their `key()` gives. They are only ever added, and keep their
/// addresses. Reading a rule base is mostly looking up its words, so the index is one flat array
/// and not a std::unordered_map, which allocates for each key and follows a pointer for each probe.
template <typename Record, typename Hash, typename Equal>
class text_table {
public:
    Record* find(std::string_view key) { return record_in(slot_for(key, hash_of(key))); }

    /// A record that is missing is made by `make()`, and must have this key.
    template <typename Make>
    Record& find_or_add(std::string_view key, Make make) {
        if (2 * records_.size() >= slots_.size()) grow();
        const std::uint32_t hash = hash_of(key);
        slot& place = slot_for(key, hash);
        if (Record* const known = record_in(place)) return *known;

        records_.push_back(make());
        place = {.hash = hash, .number = static_cast<std::uint32_t>(records_.size())};
        return records_.back();
    }

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }

private:
    static constexpr std::size_t first_slot_count = 64;

    struct slot {
        std::uint32_t hash = 0;
        /// Of the record, from 1. 0 marks a free slot.
        std::uint32_t number = 0;
    };

    static std::uint32_t hash_of(std::string_view key) {
        const std::uint64_t hash = Hash()(key);
        return static_cast<std::uint32_t>(hash ^ (hash >> 32));
    }

    Record* record_in(slot place) { return place.number ? &records_[place.number - 1] : nullptr; }

    /// The slot that holds the key, or the free one where it would go.
    slot& slot_for(std::string_view key, std::uint32_t hash) {
        for (std::size_t at = hash;; ++at) {
            slot& place = slots_[at & (slots_.size() - 1)];
            if (place.number == 0) return place;
            if (place.hash == hash && Equal()(record_in(place)->key(), key)) return place;
        }
    }

    void grow() {
        std::vector<slot> larger(2 * slots_.size());
        const std::size_t mask = larger.size() - 1;
        for (const slot used : slots_) {
            if (used.number == 0) continue;
            std::size_t at = used.hash & mask;
            while (larger[at].number != 0) at = (at + 1) & mask;
            larger[at] = used;
        }
        slots_.swap(larger);
    }

    std::pmr::monotonic_buffer_resource memory_;
    std::pmr::deque<Record> records_{&memory_};
    /// A power of two of them, at most half in use.
    std::vector<slot> slots_ = std::vector<slot>(first_slot_count);
};

}  // namespace kelvora::engine
