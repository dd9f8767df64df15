#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/message_table.h"

namespace kelvora::engine {

/// A word of the rule language: a line of the message file, or built in.
class keyword {
public:
    constexpr keyword(msg line) : line_(line) {}
    constexpr keyword(const char* built_in) : built_in_(built_in) {}

    std::string_view text(const message_table& msgtab) const {
        return built_in_ ? built_in_ : std::string_view(msgtab[line_]);
    }

private:
    msg line_{};
    const char* built_in_ = nullptr;
};

/// Finds the rows of a table by their member `key`, without regard to case. Of two rows with the
/// same word the earlier is found.
template <typename Row>
class keyword_index {
public:
    keyword_index(std::span<const Row> table, const message_table& msgtab) {
        for (const Row& row : table) rows_.emplace(row.key.text(msgtab), &row);
    }

    /// Null if the token is no keyword.
    const Row* find(std::string_view token) const {
        const auto found = rows_.find(token);
        return found == rows_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string_view, const Row*, base::nocase_hash, base::nocase_equal_to>
        rows_;
};

}  // namespace kelvora::engine
