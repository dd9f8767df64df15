#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/number.h"
#include "dbase/dbslot.h"
#include "engine/knowledge_base.h"

namespace kelvora::data {

/// The conditions of a database read, each of which compares a variable with a field. Names and
/// values are looked up once, when the filter is made, so testing a record costs no search.
class record_filter {
public:
    record_filter(std::span<const engine::premise> conditions, const dbase::dbslot& file,
                  engine::knowledge_base& kb);
    record_filter(const record_filter&) = delete;
    record_filter& operator=(const record_filter&) = delete;

    /// Conditions joined by the OR word form a group, and every group must hold. A condition on a
    /// field that the file lacks lets the record pass, whatever follows it.
    bool dbconds(std::string_view record) const;

private:
    struct condition {
        /// Null when the file has no such field.
        const dbase::field* field = nullptr;
        engine::comparison op = engine::comparison::equal;
        /// The variable's values, newest first, and the same as numbers.
        std::vector<std::string> values;
        std::vector<sought_number> numbers;

        /// What the connective after it means when it fails, holds, or is passed over.
        bool next_may_rescue = false;
        bool skips_next = false;
        bool skipping_goes_on = false;
    };

    static bool dbcond(const condition& test, std::string_view record);

    std::vector<condition> conditions_;
};

}  // namespace kelvora::data
