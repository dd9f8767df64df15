#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ascii.h"
#include "engine/value.h"

namespace kelvora::engine {

struct rule;

/// One value of a variable.
struct valnode {
    value_text value;
    /// The rule that concluded it; null for an answer, data or a statement's result.
    const engine::rule* rule = nullptr;
    int cf = 0;

    const std::string& text() const { return value.text(); }
};

/// The values of a variable, newest first. Any change invalidates references into it.
class value_list {
public:
    auto begin() const { return nodes_.rbegin(); }
    auto end() const { return nodes_.rend(); }
    bool empty() const { return nodes_.empty(); }
    std::size_t size() const { return nodes_.size(); }
    const valnode& front() const { return nodes_.back(); }
    const valnode& back() const { return nodes_.front(); }

    /// Puts the value first, unless the list holds its text already: then it takes that node's
    /// place and the certainties combine. Returns the CF stored.
    int add(const value_text& value, int cf, const rule* source = nullptr);
    /// Replaces the first value, if there is one. The certainties combine if the texts are equal.
    /// Returns the CF stored.
    int replace_front(const value_text& value, int cf, const rule* source = nullptr);
    /// Changes the text of the first value and nothing else.
    void rewrite_front(value_text value);
    void remove(const std::string& text);
    void clear();
    /// Highest CF first.
    void sortvals();

private:
    using position_index =
        std::unordered_map<std::string, std::size_t, base::nocase_hash, base::nocase_equal_to>;

    valnode* find(const std::string& text);

    /// Oldest first, so that the newest comes and goes cheaply.
    std::vector<valnode> nodes_;
    /// Where each text is. Made when a long list is searched, dropped when nodes move.
    std::unique_ptr<position_index> positions_;
};

}  // namespace kelvora::engine
