/*
 * Keeps a variable's values in a vector whose end is the front of the list. Adding and removing
 * first search by text, walking a short list and indexing a long one. The index must match the
 * vector's positions, so a change either updates it or drops it.
 */
#include "engine/value_list.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/certainty.h"

namespace kelvora::engine {
namespace {

constexpr std::size_t shortest_indexed_list = 32;

// The new spelling and rule are stored even when the texts are equal; only then does the old CF
// count.
int overwrite(valnode& node, const value_text& value, int cf, const rule* source) {
    node.cf = node.value.same_text(value) ? combinecf(cf, node.cf) : cf;
    node.value = value;
    node.rule = source;
    return node.cf;
}

}  // namespace

int value_list::add(const value_text& value, int cf, const rule* source) {
    if (valnode* const held = find(value.text())) return overwrite(*held, value, cf, source);

    nodes_.push_back({.value = value, .rule = source, .cf = cf});
    // The new node lands at the end of the vector, so positions already indexed stay right.
    if (positions_) positions_->emplace(value.text(), nodes_.size() - 1);
    return cf;
}

int value_list::replace_front(const value_text& value, int cf, const rule* source) {
    if (nodes_.empty()) return add(value, cf, source);
    positions_.reset();
    return overwrite(nodes_.back(), value, cf, source);
}

void value_list::rewrite_front(value_text value) {
    positions_.reset();
    // The list must not be empty, since `back` needs an element.
    nodes_.back().value = std::move(value);
}

void value_list::remove(const std::string& text) {
    const valnode* const held = find(text);
    if (!held) return;

    // `rewrite_front` can leave a text in the list twice, and the index knows only one of them.
    if (positions_ && held == &nodes_.back() && positions_->size() == nodes_.size()) {
        positions_->erase(text);
    } else {
        positions_.reset();
    }
    nodes_.erase(nodes_.begin() + (held - nodes_.data()));
}

void value_list::clear() {
    positions_.reset();
    nodes_.clear();
}

void value_list::sortvals() {
    // A selection sort, whose exchanges decide the order of equal CFs, with a set for its search.
    positions_.reset();
    std::set<std::pair<int, std::size_t>> unsorted;
    for (std::size_t i = 0; i < nodes_.size(); ++i) unsorted.emplace(nodes_[i].cf, i);

    for (std::size_t place = nodes_.size(); place-- > 0;) {
        // The largest pair is the highest CF and, among equals, the newest node. With stored CFs
        // 90, 50, 50, the 90 goes to the end and the last 50 to position 0, which reverses the two
        // 50s.
        const std::size_t best = unsorted.extract(std::prev(unsorted.end())).value().second;
        if (best == place) continue;
        unsorted.erase({nodes_[place].cf, place});
        unsorted.emplace(nodes_[place].cf, best);
        std::swap(nodes_[place], nodes_[best]);
    }
}

valnode* value_list::find(const std::string& text) {
    if (nodes_.size() < shortest_indexed_list) {
        const auto held = std::find_if(nodes_.rbegin(), nodes_.rend(), [&](const valnode& node) {
            return base::nocase_equal(node.text(), text);
        });
        return held == nodes_.rend() ? nullptr : &*held;
    }

    if (!positions_) {
        positions_ = std::make_unique<position_index>();
        // Later positions overwrite earlier ones, so the newest of equal texts is found, as in the
        // walk above.
        for (std::size_t i = 0; i < nodes_.size(); ++i) (*positions_)[nodes_[i].text()] = i;
    }
    const auto held = positions_->find(text);
    return held == positions_->end() ? nullptr : &nodes_[held->second];
}

}  // namespace kelvora::engine
