/*
 * Keeps opened databases in a fixed set of slots and finds them again by name, so that reading
 * resumes where it stopped. A slot is taken by constructing a dbslot in it and freed by resetting
 * it, which also destroys the file handle that the dbslot owns.
 */
#include "dbase/slot_table.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/errors.h"
#include "base/format.h"

namespace kelvora::dbase {
namespace {

constexpr std::string_view help_database = "klvhelp.dbf";
constexpr std::string_view help_database_on_disk = "a:klvhelp.dbf";

}  // namespace

dbslot& slot_table::dbopen(std::string_view name) {
    if (dbslot* open = dbfindslot(name)) return *open;

    // Looked for before the file is opened, so that a full table fails without touching the disk.
    const auto free = std::ranges::find_if(slots_, [](const slot& next) { return !next; });
    if (free == slots_.end()) throw base::fatal_error("Too many files opened");

    auto handle = opener_.openkind(name, file_kind::database);
    if (!handle && base::nocase_equal(name, help_database)) {
        handle = open_read_through(opener_.files(), help_database_on_disk);
    }
    if (!handle) throw base::fatal_error(base::format("Can't open database file %s", name));
    // The header is read here; if that throws, the optional is left empty and the slot stays free.
    return free->emplace(name, std::move(handle));
}

dbslot* slot_table::dbfindslot(std::string_view name) {
    slot* found = slot_holding(name);
    return found ? &**found : nullptr;
}

bool slot_table::dbclose(std::string_view name) {
    slot* found = slot_holding(name);
    if (found) found->reset();
    return found != nullptr;
}

void slot_table::dbreset() {
    for (slot& next : slots_) next.reset();
}

void slot_table::refresh() {
    for (slot& next : slots_) {
        if (next) next->refresh();
    }
}

slot_table::slot* slot_table::slot_holding(std::string_view name) {
    const auto found = std::ranges::find_if(
        slots_, [&](const slot& next) { return next && base::nocase_equal(next->name(), name); });
    return found == slots_.end() ? nullptr : &*found;
}

}  // namespace kelvora::dbase
