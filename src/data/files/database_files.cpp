/*
 * Moves records between database files and the variables of the knowledge base. dbget takes the
 * next record that meets the conditions, stores its fields in the variables of the same names and
 * remembers in `found_` what it gave; dbrewrite compares the variables with that memory to find
 * what changed, so it does nothing unless a dbget found a record first. dbchoices runs through all
 * remaining matches instead, and dbappend writes the variables as a new record. An index chosen
 * with dbindex waits in `ndxpending_` until the next dbget or dbchoices takes it up.
 */
#include "data/files/database_files.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/format.h"

namespace kelvora::data {

using engine::msg;
using engine::premise;

void database_files::dbget(std::string_view file, std::string_view field,
                           std::span<const premise> conditions) {
    dbase::dbslot& slot = slots_.dbopen(file);
    const dbase::field* only = field_named(slot, field);
    // Both take their values now, for the variable of a condition may be that of a field.
    std::optional<index_search> index = ndxopen(conditions);
    const record_filter filter(conditions, slot, kb_);

    // The previous record is forgotten before the search, so a dbrewrite after a dbget that found
    // nothing changes nothing.
    found_.erase(slot.name());
    // The variables of all fields are emptied, even when only one field is asked for, so that no
    // value of an earlier record is left beside the new ones.
    for (const dbase::field& next : slot.fields()) {
        if (engine::variable* holder = kb_.variables.findvar(next.name)) holder->freevals();
    }
    if (const auto record = next_match(slot, filter, index)) give_record(slot, *record, only);
}

void database_files::dbchoices(std::string_view name, std::string_view file, std::string_view field,
                               std::span<const premise> conditions) {
    dbase::dbslot& slot = slots_.dbopen(file);
    const dbase::field* source = field_named(slot, field);
    std::optional<index_search> index = ndxopen(conditions);
    const record_filter filter(conditions, slot, kb_);

    engine::variable& target = kb_.variables.findormakevar(name);
    // This comes before the test for the end of the file, so the old choices are gone and the
    // variable counts as run even if no record is left.
    target.freechoices();
    target.choicesrun = true;
    if (slot.endflag()) return;

    std::unordered_set<std::string> seen;
    while (const auto record = next_match(slot, filter, index)) {
        std::string text(source ? dbase::trimfield(source->bytes_in(*record)) : "");
        // Only the first of several equal texts becomes a choice, in the order in which the
        // records come. The set keeps its own copy, so the text can then be moved. Without a
        // source field all texts are empty and no choice is added.
        if (!text.empty() && seen.insert(text).second) target.choices.push_back(std::move(text));
    }
    inference_.assignval(kb_.msgtab[msg::choice_count_variable], std::to_string(seen.size()));
}

void database_files::dbclose(std::string_view file) {
    found_.erase(std::string(file));
    if (slots_.dbclose(file)) index_is_open_ = false;
}

void database_files::dbrewrite(std::string_view file) {
    dbase::dbslot* slot = slots_.dbfindslot(file);
    const auto entry = found_.find(file);
    if (!slot || entry == found_.end()) return;

    // `given` and `changes` both have one entry per field, in the order of the slot's fields, so
    // one index serves both.
    found_record& found = *entry->second;
    dbase::field_texts changes = first_values(*slot);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // An unchanged field is passed on without a text. If 10 was given and the variable now
        // holds 12, the 12 is passed on and becomes the given value, so a second dbrewrite does
        // not pass it again. A variable that lost its value has no text to pass, and its given
        // value stays.
        if (changes[i] == found.given[i]) {
            changes[i].reset();
        } else if (changes[i]) {
            found.given[i] = changes[i];
        }
    }
    slot->rewrite(opener_, found.recno, changes);
    slots_.refresh();  // The same file may be open under another name.
}

void database_files::dbappend(std::string_view file) {
    // For its errors, which say more than the one below; and a pipe must not be opened again,
    // since it would wait for someone to write to it.
    slots_.dbopen(file).refuse_unless_on_disk();
    // This also drops the found record, so dbrewrite has nothing to work on until another dbget
    // finds one.
    dbclose(file);

    auto handle = opener_.openkind(file, dbase::file_kind::appended_database);
    if (!handle) throw base::fatal_error(kb_.msgtab.format(msg::append_not_opened, file));
    // Held from reading the record count to writing the next one, and let go when `target`
    // closes the file: another program appending to it waits, and no record is lost.
    handle->lock();
    dbase::dbslot target(file, std::move(handle));
    target.append(first_values(target));
}

void database_files::dbindex(std::string_view index_file, std::string_view key_field) {
    // Nothing is opened or checked yet; a mistake in the names shows only when ndxopen takes the
    // choice. A second call before that replaces the first.
    ndxpending_ = index_choice{std::string(index_file), std::string(key_field)};
}

void database_files::dbreset() {
    slots_.dbreset();
    found_.clear();
    index_is_open_ = false;
}

std::optional<index_search> database_files::ndxopen(std::span<const premise> conditions) {
    // The choice is taken out whether or not it can be used, so it applies to one search and does
    // not linger for a later one.
    const std::optional<index_choice> chosen = std::exchange(ndxpending_, std::nullopt);
    if (!chosen || index_is_open_) return std::nullopt;

    // In a condition `value` holds the name of the field and `varname` the variable it is compared
    // with. The index needs the condition on its own key field, for that is where the key to look
    // up comes from.
    const auto keyed = std::ranges::find_if(conditions, [&](const premise& test) {
        return base::nocase_equal(test.value, chosen->ndxfield);
    });
    if (keyed == conditions.end()) {
        throw base::fatal_error(
            kb_.msgtab.format(msg::index_field_untested, chosen->ndxfield, chosen->ndxname));
    }
    if (keyed->op != engine::comparison::equal) {
        throw base::fatal_error(kb_.msgtab[msg::index_needs_equals]);
    }
    auto handle = opener_.openkind(chosen->ndxname, dbase::file_kind::index);
    if (!handle) throw base::fatal_error(kb_.msgtab.format(msg::index_not_opened, chosen->ndxname));

    index_is_open_ = true;
    const engine::valnode* key = kb_.variables.first_value(keyed->varname);
    return index_search(std::move(handle), key ? std::optional(key->text()) : std::nullopt);
}

std::optional<std::string_view> database_files::next_match(dbase::dbslot& slot,
                                                           const record_filter& filter,
                                                           std::optional<index_search>& index) {
    while (!slot.endflag()) {
        const auto record = index ? next_indexed(slot, *index) : slot.dbnextrec();
        // Records found through the index are tested as well, because the index covers just one of
        // the conditions. An empty `record` leads back to the loop's test of the end flag.
        if (record && filter.dbconds(*record)) return record;
    }
    return std::nullopt;
}

std::optional<std::string_view> database_files::next_indexed(dbase::dbslot& slot,
                                                             index_search& index) {
    const std::optional<std::uint16_t> number = index.ndxseek();
    if (!number) {
        // No key is left. Setting the flag ends the loop in next_match and makes a later search of
        // this slot stop at once; clearing `index_is_open_` lets ndxopen open another index.
        slot.set_endflag();
        index_is_open_ = false;
        return std::nullopt;
    }
    // The number comes from the index file, which may not belong to this database, so it is
    // checked before it is used to read.
    if (!slot.holds(*number)) {
        index.fail_damaged(base::format("%s has no record %d", slot.name(), *number));
    }
    return slot.read_record(*number);
}

void database_files::give_record(const dbase::dbslot& slot, std::string_view record,
                                 const dbase::field* only) {
    struct gift {
        std::size_t position;
        std::string name;
        std::string text;
    };
    // Storing a value can fire rules that read or close this very file, so all is copied first.
    std::vector<gift> gifts;
    for (std::size_t i = 0; i < slot.fields().size(); ++i) {
        const dbase::field& field = slot.fields()[i];
        const std::string_view text = dbase::trimfield(field.bytes_in(record));
        // Empty and blank fields give no value, so their variables stay as dbget emptied them.
        if ((only && only != &field) || text.empty() || text == " ") continue;
        gifts.push_back({i, field.name, std::string(text)});
    }
    // Shared, because a rule fired below may close the file and erase the entry from `found_`
    // while the loop still writes to the record. It is entered in the map before the first
    // assignval, so that such a rule can already call dbrewrite.
    const auto found = std::make_shared<found_record>(
        found_record{slot.recno(), dbase::field_texts(slot.fields().size())});
    found_[slot.name()] = found;

    inference_.assignval(kb_.msgtab[msg::record_number_variable], std::to_string(found->recno));
    for (const auto& [position, name, text] : gifts) {
        const auto result = inference_.result_of_data(engine::value_text(text));
        // Kept in the form that result_of_data gives, not as the raw text, since dbrewrite
        // compares it with the text of the variable's value; otherwise an untouched field could
        // look changed. It is set before assignval for the sake of rules fired there.
        found->given[position] = result ? result->text() : text;
        inference_.assignval(name, text);
    }
}

// An operand such as "@x" stands for the field named by the first value of x; if x has no value,
// the operand is looked up as written. A null result means all fields to dbget and no choices to
// dbchoices.
const dbase::field* database_files::field_named(const dbase::dbslot& slot,
                                                std::string_view operand) const {
    const engine::valnode* named =
        operand.starts_with('@') ? kb_.variables.first_value(operand.substr(1)) : nullptr;
    return slot.find_field(named ? std::string_view(named->text()) : operand);
}

// One entry per field, empty ones included, in the order of the slot's fields. dbrewrite relies on
// these positions, so leaving out fields without a value would shift the rest.
dbase::field_texts database_files::first_values(const dbase::dbslot& slot) const {
    dbase::field_texts texts;
    for (const dbase::field& field : slot.fields()) {
        const engine::valnode* first = kb_.variables.first_value(field.name);
        texts.push_back(first ? std::optional(first->text()) : std::nullopt);
    }
    return texts;
}

}  // namespace kelvora::data
