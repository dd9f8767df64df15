#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/ascii.h"
#include "data/files/index_search.h"
#include "data/files/record_filter.h"
#include "dbase/slot_table.h"
#include "engine/host.h"
#include "engine/inference.h"

namespace kelvora::data {

/// The statements that read and write dBASE files. A field goes with the variable of its name.
class database_files final : public engine::database_statements {
public:
    database_files(engine::knowledge_base& kb, engine::inference& inference,
                   const dbase::file_opener& opener)
        : kb_(kb), inference_(inference), opener_(opener), slots_(opener) {}

    /// Empties the variables of all fields, finds the next record that meets the conditions, and
    /// gives its number and its `field` to their variables: every field, if none has that name.
    void dbget(std::string_view file, std::string_view field,
               std::span<const engine::premise> conditions) override;
    /// Makes the distinct texts of `field` in the remaining records that meet the conditions the
    /// choices of a variable, and counts them.
    void dbchoices(std::string_view name, std::string_view file, std::string_view field,
                   std::span<const engine::premise> conditions) override;
    /// Closes the index too, whichever file it belongs to.
    void dbclose(std::string_view file) override;
    /// Writes the variables that have changed since the file's last `dbget` into the record that it
    /// found. Nothing happens if it found none.
    void dbrewrite(std::string_view file) override;
    /// Locks the file from reading its record count until the new record and count are written,
    /// so that programs appending at once lose nothing. Leaves the file closed.
    void dbappend(std::string_view file) override;
    /// Names an index for the next read only. It is not used if an earlier index is still open,
    /// which it is until a search reaches its end or a file is closed.
    void dbindex(std::string_view index_file, std::string_view key_field) override;

    /// Before a consultation: closes every file.
    void dbreset();
    /// For database forms, and to `refresh` after another program has run.
    dbase::slot_table& slots() { return slots_; }

private:
    struct index_choice {
        std::string ndxname;
        std::string ndxfield;
    };
    /// A record that `dbget` found, and the values that it gave the variables of its fields.
    struct found_record {
        std::uint32_t recno = 0;
        dbase::field_texts given;
    };

    std::optional<index_search> ndxopen(std::span<const engine::premise> conditions);
    std::optional<std::string_view> next_match(dbase::dbslot& slot, const record_filter& filter,
                                               std::optional<index_search>& index);
    std::optional<std::string_view> next_indexed(dbase::dbslot& slot, index_search& index);
    void give_record(const dbase::dbslot& slot, std::string_view record, const dbase::field* only);
    const dbase::field* field_named(const dbase::dbslot& slot, std::string_view operand) const;
    dbase::field_texts first_values(const dbase::dbslot& slot) const;

    engine::knowledge_base& kb_;
    engine::inference& inference_;
    const dbase::file_opener& opener_;
    dbase::slot_table slots_;

    std::optional<index_choice> ndxpending_;
    bool index_is_open_ = false;
    /// By file name. Shared with `give_record`, under whom a WHENEVER rule may close the file.
    std::unordered_map<std::string, std::shared_ptr<found_record>, base::nocase_hash,
                       base::nocase_equal_to>
        found_;
};

}  // namespace kelvora::data
