#pragma once

// An index file is a tree of 512-byte pages. An entry of a leaf gives a key and the number of its
// record; any other entry gives a page and the greatest key under it.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/file_system.h"

namespace kelvora::data {

/// Finds the entries of an index that equal a key, in index order. A key that begins with a digit
/// is compared as a whole number. Any other is compared as a text, of which only as much counts as
/// the entry has before its first blank.
class index_search {
public:
    /// Without a key nothing is found.
    index_search(std::unique_ptr<platform::file> index, std::optional<std::string> key);

    /// The record number of the next entry; nothing at the end. An index that loops or leads
    /// outside its file is a fatal error that names it.
    std::optional<std::uint16_t> ndxseek();

    /// The same fatal error, for a fault that only the caller can see.
    [[noreturn]] void fail_damaged(std::string_view fault) const;

private:
    struct entry {
        /// 0 in a leaf.
        std::uint16_t left_page = 0;
        std::uint16_t record = 0;
        std::string key;
    };
    /// The entries of a page that are still to be looked at, the next one last.
    using level = std::vector<entry>;

    void ndxdescend(std::uint16_t page);
    entry entry_at(std::string_view page, std::size_t number) const;
    std::strong_ordering compare_with(std::string_view entry_key) const;

    std::unique_ptr<platform::file> index_;
    std::string key_;
    std::size_t entry_size_ = 0;
    /// From the root down to the page being searched.
    std::vector<level> ndxlevels_;
    std::unordered_set<std::uint16_t> visited_;
};

}  // namespace kelvora::data
