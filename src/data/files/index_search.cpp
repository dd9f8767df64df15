/*
 * Walks an index tree depth first, keeping on a stack the entries still to be looked at on each
 * page from the root down. The constructor checks the header and loads the root; every call of
 * `ndxseek` then resumes from the stack, skips subtrees whose greatest key is too small, and stops
 * at the next equal leaf entry. Pages are read as the walk reaches them, and none is entered
 * twice.
 */
#include "data/files/index_search.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/format.h"
#include "data/files/number.h"

namespace kelvora::data {
namespace {

constexpr std::size_t page_size = 512;

constexpr std::size_t root_offset = 2;
constexpr std::size_t entry_size_offset = 7;
constexpr std::size_t header_size = 8;

constexpr std::size_t first_entry_offset = 1;
constexpr std::size_t record_offset = 2;
constexpr std::size_t key_offset = 4;

std::strong_ordering ndxcmpnum(std::string_view key, std::string_view entry_key) {
    return whole_number::at_start_of(key) <=> whole_number::at_start_of(entry_key);
}

// Bytes compare as signed, so those above 127 sort before the letters. The entry decides where to
// stop: key SMITHSON equals entry SMITH, but key SMI is less than it, since its end reads as 0
// against T.
std::strong_ordering ndxcmptext(std::string_view key, std::string_view entry_key) {
    const auto byte = [](std::string_view text, std::size_t at) {
        return static_cast<signed char>(at < text.size() ? text[at] : '\0');
    };
    for (std::size_t at = 0;; ++at) {
        if (byte(key, at) != byte(entry_key, at)) return byte(key, at) <=> byte(entry_key, at);
        const signed char next = byte(entry_key, at + 1);
        if (next == '\0' || next == ' ') return std::strong_ordering::equal;
    }
}

}  // namespace

index_search::index_search(std::unique_ptr<platform::file> index, std::optional<std::string> key)
    : index_(std::move(index)) {
    const std::string header = platform::read_bytes(*index_, 0, header_size);
    entry_size_ = base::load_le<std::uint8_t>(header, entry_size_offset);
    const auto root = base::load_le<std::uint16_t>(header, root_offset);
    // An entry needs at least one byte of key, and page 0 can't be a root, since a page number of
    // 0 marks a leaf entry.
    if (entry_size_ <= key_offset || root == 0) fail_damaged("it has no header");
    if (!key) return;

    key_ = std::move(*key);
    ndxdescend(root);
}

std::optional<std::uint16_t> index_search::ndxseek() {
    while (!ndxlevels_.empty()) {
        level& waiting = ndxlevels_.back();
        if (waiting.empty()) {
            ndxlevels_.pop_back();
            continue;
        }
        const entry next = std::move(waiting.back());
        waiting.pop_back();

        const std::strong_ordering order = compare_with(next.key);
        if (next.left_page != 0) {
            // The last entry is followed even when the key is greater than its own. With keys 10,
            // 20 and 30, a search for 20 skips the first page and then takes both others, so equal
            // entries that run on into the next page are found.
            if (std::is_lteq(order) || waiting.empty()) ndxdescend(next.left_page);
        } else if (std::is_eq(order)) {
            return next.record;
        } else if (std::is_lt(order)) {
            // Leaves come in ascending order, so nothing later can match. Further calls find the
            // stack empty and end at once.
            ndxlevels_.clear();
        }
    }
    return std::nullopt;
}

void index_search::ndxdescend(std::uint16_t page) {
    if (!visited_.insert(page).second)
        fail_damaged(base::format("it leads to page %d twice", page));

    const std::string bytes = platform::read_bytes(*index_, page * page_size, page_size);
    const std::size_t count = base::load_le<std::uint8_t>(bytes);
    if (bytes.size() < first_entry_offset + count * entry_size_) {
        fail_damaged(base::format("page %d is missing or incomplete", page));
    }

    level entries;
    for (std::size_t i = 0; i < count; ++i) entries.push_back(entry_at(bytes, i));
    // An exhausted level stays on the stack until the next turn of `ndxseek`, so the stack is
    // empty here for the root alone.
    if (ndxlevels_.empty()) {
        // The root has one entry more than it counts, which is unused when the root is a leaf.
        entry extra = entry_at(bytes, count);
        if (extra.left_page != 0 || extra.record != 0) entries.push_back(std::move(extra));
    }
    std::ranges::reverse(entries);
    ndxlevels_.push_back(std::move(entries));
}

index_search::entry index_search::entry_at(std::string_view page, std::size_t number) const {
    const std::string_view bytes =
        page.substr(first_entry_offset + number * entry_size_, entry_size_);
    // The root's extra entry may be cut off by the end of the page; clamping keeps `substr` from
    // throwing.
    const std::string_view key = bytes.substr(std::min(key_offset, bytes.size()));
    return {.left_page = base::load_le<std::uint16_t>(bytes),
            .record = base::load_le<std::uint16_t>(bytes, record_offset),
            .key = std::string(key.substr(0, key.find('\0')))};
}

std::strong_ordering index_search::compare_with(std::string_view entry_key) const {
    const bool is_number = !key_.empty() && base::is_digit(key_.front());
    return is_number ? ndxcmpnum(key_, entry_key) : ndxcmptext(key_, entry_key);
}

void index_search::fail_damaged(std::string_view fault) const {
    throw base::fatal_error(base::format("Can't use index file %s: %s", index_->name(), fault));
}

}  // namespace kelvora::data
