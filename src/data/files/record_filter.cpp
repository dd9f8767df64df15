/*
 * Turns the conditions of a read into a list that can be tested against one record after another.
 * The constructor looks up fields, values and connectives; `dbconds` then walks the list from left
 * to right and asks `dbcond` about the conditions that are not skipped. Text fields go through
 * `dbtextmatch`, numeric ones through `sought_number`.
 */
#include "data/files/record_filter.h"

#include <algorithm>

#include "base/ascii.h"

namespace kelvora::data {
namespace {

using engine::comparison;
using engine::msg;

constexpr char wildcard = '*';

bool is_wildcard(std::string_view value) {
    return value.size() == 1 && value.front() == wildcard;
}

/// A field that begins with '*' matches every value, and a '*' in the value matches the rest of
/// the field. What the value has beyond the field's length does not count.
bool dbtextmatch(std::string_view value, std::string_view field) {
    if (field.starts_with(wildcard)) return true;

    const auto [in_value, in_field] = std::ranges::mismatch(
        value, field, [](char a, char b) { return base::to_lower(a) == base::to_lower(b); });
    if (in_field == field.end()) return true;
    // Value sm* stops at its star against the i of Smith and matches; sma stops at its a and does
    // not.
    if (in_value != value.end()) return *in_value == wildcard;
    // The value has ended, so only padding may be left: Smi does not match Smith.
    return std::all_of(in_field, field.end(), [](char c) { return c == ' ' || c == '\0'; });
}

bool is_in_order(std::partial_ordering order, comparison op) {
    if (order == std::partial_ordering::unordered) return false;
    return engine::holds(std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0, op, 0);
}

// An indirect premise names a variable whose first value is the field's name. Without a value, the
// premise's own text is the name.
std::string_view field_name_in(const engine::premise& test, engine::variable_store& variables) {
    const engine::valnode* named =
        test.kind == engine::VK_INDIRECT ? variables.first_value(test.value) : nullptr;
    return named ? std::string_view(named->text()) : test.value.text();
}

}  // namespace

record_filter::record_filter(std::span<const engine::premise> conditions, const dbase::dbslot& file,
                             engine::knowledge_base& kb) {
    // The numbers refer to the texts beside them, so nothing may be copied once they are made.
    conditions_.reserve(conditions.size());
    for (const engine::premise& test : conditions) {
        // The last condition has nothing after it, so its connective is ignored and nothing can
        // rescue it.
        const bool is_last = &test == &conditions.back();
        const auto followed_by = [&](msg word) {
            return !is_last && kb.msgtab.is(test.conn, word);
        };
        condition& added = conditions_.emplace_back(
            condition{.field = file.find_field(field_name_in(test, kb.variables)),
                      .op = test.op,
                      .next_may_rescue = followed_by(msg::db_or_after_failure),
                      .skips_next = followed_by(msg::db_or_after_success),
                      .skipping_goes_on = followed_by(msg::db_or_skipped)});

        if (const engine::variable* tested = kb.variables.findvar(test.varname)) {
            for (const engine::valnode& node : tested->values) added.values.push_back(node.text());
        }
        // A separate loop, since a short string may keep its characters inside itself and would
        // leave its number dangling if `values` grew.
        for (const std::string& value : added.values) added.numbers.emplace_back(value);
    }
}

// In A OR B AND C, if A holds, B is passed over and its AND ends the skipping, so C is still
// tested. If A fails, B must hold.
bool record_filter::dbconds(std::string_view record) const {
    bool skipping = false;
    for (const condition& test : conditions_) {
        if (skipping) {
            skipping = test.skipping_goes_on;
        } else if (!test.field) {
            return true;
        } else if (dbcond(test, record)) {
            skipping = test.skips_next;
        } else if (!test.next_may_rescue) {
            return false;
        }
    }
    return true;
}

bool record_filter::dbcond(const condition& test, std::string_view record) {
    const std::string_view bytes = test.field->bytes_in(record);
    const bool tests_order = test.op != comparison::equal && test.op != comparison::not_equal;

    for (std::size_t i = 0; i < test.values.size(); ++i) {
        // A lone star holds under every operator, not-equal included.
        if (is_wildcard(test.values[i])) return true;
        if (test.field->is_numeric()) {
            const std::partial_ordering order = test.numbers[i].compare(bytes);
            // An order test is settled by the first value, with the variable on the left: 7
            // against a field of 5 is greater.
            if (tests_order) return is_in_order(order, test.op);
            if (std::is_eq(order)) return test.op == comparison::equal;
        } else if (!tests_order && dbtextmatch(test.values[i], bytes)) {
            return test.op == comparison::equal;
        }
    }
    // Reached when no value has decided. With no values at all, or an order test on a text field,
    // only a not-equal condition holds.
    return test.op == comparison::not_equal;
}

}  // namespace kelvora::data
