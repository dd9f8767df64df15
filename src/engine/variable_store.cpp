/*
 * Finds and makes variables by name, resolving subscripts on the way. A record may be stored
 * before it counts as a variable; `make` turns it into one and appends it to `made_`, so that a
 * position there is an age. Interned words remember records to save later searches, which works
 * because the tables keep the addresses of what they store.
 */
#include "engine/variable_store.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace kelvora::engine {
namespace {

/// More than any name in a rule base has room for. Only data can nest deeper.
constexpr int max_subscript_depth = 32;

std::string_view extension_of_operand(std::string_view operand) {
    return operand.substr(std::min(operand.find('.'), operand.size()));
}

/// Positions in `variables`, in the order of the names.
std::vector<std::size_t> sorted_by_name(const std::vector<variable*>& variables) {
    std::vector<std::size_t> order(variables.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return base::nocasecmp(variables[a]->name, variables[b]->name) < 0;
    });
    return order;
}

}  // namespace

std::optional<std::size_t> findbracket(std::string_view name) {
    // `price[3]` gives 5, while `price[]` and `[3]` have no subscript. With the final ']' assured,
    // there is a character after the '['.
    if (!name.ends_with(']')) return std::nullopt;
    const std::size_t open = name.find('[');
    if (open == std::string_view::npos || open == 0 || name[open + 1] == ']') return std::nullopt;
    return open;
}

variable* variable_store::findvar(std::string_view name) {
    if (findbracket(name)) return find_resolved(substindex(name));
    return find_resolved(name.substr(0, max_name_length));
}

variable& variable_store::findormakevar(std::string_view name) {
    const std::string resolved = substindex(name);
    return make(record_of_resolved(resolved), resolved);
}

std::string variable_store::resolveat(word operand) {
    const valnode* const first =
        operand.is_indirect() ? first_value(word(operand.entry_->indirect)) : nullptr;
    if (!first) return std::string(operand.text());
    // With `sales` as the first value of `name`, the operand `@name.txt` gives `sales.txt`.
    return std::string(first->text()).append(extension_of_operand(operand));
}

variable* variable_store::findvar_at(word operand) {
    return operand.is_indirect() ? findvar(resolveat(operand)) : findvar(operand);
}

variable& variable_store::findormakevar_at(word operand) {
    return operand.is_indirect() ? findormakevar(resolveat(operand)) : findormakevar(operand);
}

std::vector<const variable*> variable_store::in_name_order() const {
    std::vector<const variable*> result;
    for (const std::size_t age : sorted_by_name(made_)) result.push_back(made_[age]);
    return result;
}

std::vector<const variable*> variable_store::in_tree_order() const {
    // The tree is never built. In name order, a node's subtree begins just after the nearest older
    // node before it, and pre-order is the order of those beginnings, older nodes first.
    const std::vector<std::size_t> ages = sorted_by_name(made_);
    std::vector<std::pair<std::size_t, std::size_t>> start_and_age;
    std::vector<std::size_t> older;
    for (std::size_t place = 0; place < ages.size(); ++place) {
        while (!older.empty() && ages[older.back()] > ages[place]) older.pop_back();
        // `older` now ends with the nearest earlier place whose variable was made before this one,
        // so the subtree starts right after it.
        start_and_age.emplace_back(older.empty() ? 0 : older.back() + 1, ages[place]);
        older.push_back(place);
    }
    // For variables made in the order m, c, t, a, the sorted names a, c, m, t get the starts 0, 0,
    // 0, 3. Sorting by start and then age gives m, c, a, t.
    std::ranges::sort(start_and_age);

    std::vector<const variable*> result;
    result.reserve(made_.size());
    for (const auto& [start, age] : start_and_age) result.push_back(made_[age]);
    return result;
}

void variable_store::freetreevals() {
    for (variable* each : made_) {
        each->freevals();
        if (each->choicesrun) each->freechoices();
    }
}

void variable_store::clearallvals() {
    for (variable* each : made_) each->freevals();
}

void variable_store::forgetderived() {
    for (variable* each : made_) {
        // Only the newest value decides: a rule's value takes older answers with it, and a newer
        // answer keeps older conclusions.
        if (each->values.empty() || each->values.front().rule) each->freevals();
    }
}

void variable_store::freeattachall() {
    // Rules can be attached to a record that is not a variable yet, so this goes through
    // `records_` and not `made_`.
    for (variable& each : records_) {
        each.whenrules.clear();
        each.concluders.clear();
        each.objects.clear();
    }
}

word variable_store::intern(std::string_view text) {
    word::entry& kept = entry_for(text);
    if (text.starts_with('@') && !kept.indirect) {
        text.remove_suffix(extension_of_operand(text).size());
        // This second insertion leaves `kept` valid, as entries do not move. For `@name.ext` the
        // link goes to the word `name`.
        kept.indirect = &entry_for(text.substr(1));
    }
    return word(&kept);
}

word variable_store::intern_whole_name(std::string_view name) {
    const word whole = intern(name);
    // With the record set here, `record_for` returns it before it would cut the name.
    whole.entry_->named = &record_of_resolved(name);
    return whole;
}

variable& variable_store::record_for(word name) {
    variable*& named = name.entry_->named;
    if (named) return *named;
    // The word does not remember this record. Otherwise `findvar` would return price[item] itself,
    // once that exists, without looking at the value of `item`.
    if (findbracket(name)) return record_of_resolved(name);
    named = &record_of_resolved(name.text().substr(0, max_name_length));
    return *named;
}

word::entry& variable_store::entry_for(std::string_view text) {
    return words_.find_or_add(text, [text] { return word::entry{.value = value_text(text)}; });
}

variable* variable_store::find_unmade(word name) {
    if (findbracket(name)) return findvar(name.text());
    variable& record = record_for(name);
    return record.exists ? &record : nullptr;
}

variable& variable_store::make_unmade(word name) {
    return findbracket(name) ? findormakevar(name.text()) : make(record_for(name), name);
}

variable* variable_store::find_resolved(std::string_view name) {
    variable* const record = records_.find(name);
    return record && record->exists ? record : nullptr;
}

variable& variable_store::record_of_resolved(std::string_view name) {
    return records_.find_or_add(name, [name] {
        return variable{.name = std::string(name),
                        .hidden = name.find('.') != std::string_view::npos};
    });
}

variable& variable_store::make(variable& record, std::string_view spelling) {
    if (!record.exists) {
        // The spelling used when the variable is made replaces the record's, so `CITY` may become
        // `City`. The cut to the old length keeps the name equal to its key in the table.
        record.name = spelling.substr(0, record.name.size());
        made_.push_back(&record);
        record.exists = true;
    }
    return record;
}

std::string variable_store::resolve(std::string_view name, int depth) {
    const auto open = findbracket(name);
    if (!open) return std::string(name.substr(0, max_name_length));
    if (depth == max_subscript_depth) return std::string(name);

    const std::string_view index = name.substr(*open + 1, name.size() - *open - 2);
    // Subscripts are resolved from the inside out. With n at 2 and item[2] at 7, price[item[n]]
    // looks up item[2] and becomes price[7].
    const valnode* const first = engine::first_value(find_resolved(resolve(index, depth + 1)));
    if (!first) return std::string(name);
    return std::string(name.substr(0, *open + 1)).append(first->text()) + ']';
}

}  // namespace kelvora::engine
