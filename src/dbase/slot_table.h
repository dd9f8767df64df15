#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "dbase/dbslot.h"
#include "dbase/file_opener.h"

namespace kelvora::dbase {

/// The dBASE files that a rule base has open, known by their names without regard to case.
class slot_table {
public:
    static constexpr std::size_t capacity = 5;

    explicit slot_table(const file_opener& opener) : opener_(opener) {}

    /// The open file of that name, at the place where reading stopped, or else the file opened
    /// afresh. Valid until it is closed. One file too many, and a file that does not open or is no
    /// dBASE file, are fatal errors.
    dbslot& dbopen(std::string_view name);
    /// Null when no file of that name is open.
    dbslot* dbfindslot(std::string_view name);

    /// Whether there was such a file to close.
    bool dbclose(std::string_view name);
    void dbreset();

    /// Makes every file's next read look at the disk again.
    void refresh();

private:
    using slot = std::optional<dbslot>;

    slot* slot_holding(std::string_view name);

    const file_opener& opener_;
    std::array<slot, capacity> slots_;
};

}  // namespace kelvora::dbase
