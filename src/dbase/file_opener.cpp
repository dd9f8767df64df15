/*
 * Turns a name and a kind into an open file. Input is sought under the name as given and then in
 * the data directory, while text or facts to be added to go straight to the data directory. A file
 * that does not open mostly comes back as null, so that the next place can be tried. Writing to a
 * database in place takes a second open, by the name of the file found for reading, with the check
 * for a disk file on both sides of it.
 */
#include "dbase/file_opener.h"

#include <array>

#include "base/errors.h"
#include "base/file_name.h"

namespace kelvora::dbase {
namespace {

using platform::open_mode;

// Tried in this order after the name as given: for "sales" the next is "sales.wk1", then
// "sales.wrk".
constexpr std::array worksheet_extensions = {".wk1", ".wrk", ".wr1", ".wr2"};

/// READLINE takes a line at a time, so that even a terminal or /dev/zero serves it. Every other
/// kind is read through.
std::unique_ptr<platform::file> open_to_read(platform::file_system& files, std::string_view path,
                                             file_kind kind) {
    if (kind == file_kind::lines) return try_open(files, path, open_mode::read);
    return open_read_through(files, path);
}

}  // namespace

std::unique_ptr<platform::file> open_read_through(platform::file_system& files,
                                                  std::string_view name) {
    try {
        return platform::open_to_read_through(files, name);
    } catch (const platform::file_error&) {
        return nullptr;
    }
}

void refuse_unless_on_disk(const platform::file& found) {
    switch (found.type()) {
    case platform::file_type::plain: return;
    case platform::file_type::pipe: break;
    case platform::file_type::device_node: throw platform::device_error(found.name());
    }
    throw base::fatal_error(found.name() + ": " + std::string(pipe_refused));
}

std::unique_ptr<platform::file> open_output(platform::file_system& files, std::string_view name,
                                            open_mode mode) {
    try {
        return files.open(name, mode);
    } catch (const platform::file_error& error) {
        if (error.code() == platform::dos_error::disk_full) throw;
        return nullptr;
    }
}

std::unique_ptr<platform::file> file_opener::openkind(std::string_view name, file_kind kind) const {
    if (kind == file_kind::appended_text || kind == file_kind::written_facts) {
        return open_output(files_, in_datadir(name), open_mode::extend);
    }

    // The data directory is the user's to choose; only the rule base's own name is kept on its
    // drive.
    const std::string as_named = files_.kept_on_drive({}, name);
    auto found = open_input(as_named, kind);
    if (!found && !datadir_.empty()) {
        // Without this comparison a name that gives the same path both ways, as one with its own
        // drive does, would be tried twice.
        if (const std::string second = in_datadir(name); second != as_named) {
            found = open_input(second, kind);
        }
    }
    if (found && kind == file_kind::appended_database) {
        refuse_unless_on_disk(*found);
        // Opened by the name of the file found, so that writing goes where reading would. The name
        // may lead elsewhere by now, hence the second check; a refused update comes back as null.
        auto target = try_open(files_, found->name(), open_mode::update);
        if (target) refuse_unless_on_disk(*target);
        return target;
    }
    return found;
}

std::unique_ptr<platform::file> file_opener::reopen_for_update(const platform::file& found) const {
    refuse_unless_on_disk(found);
    // Unlike the update in openkind, a refusal here is thrown, so target is used without a test
    // for null.
    auto target = files_.open(found.name(), open_mode::update);
    refuse_unless_on_disk(*target);
    return target;
}

std::string file_opener::in_datadir(std::string_view name) const {
    // Joined to the directory, a drive would become part of a file's name, which no disk allows.
    if (base::drive_of(name)) return files_.kept_on_drive({}, name);
    return files_.kept_on_drive(datadir_, name);
}

std::unique_ptr<platform::file> file_opener::open_input(std::string_view path,
                                                        file_kind kind) const {
    auto found = open_to_read(files_, path, kind);
    if (found || kind != file_kind::worksheet) return found;

    const std::string stem(base::without_extension(path));
    for (const char* extension : worksheet_extensions) {
        if (auto other = open_to_read(files_, stem + extension, kind)) return other;
    }
    return nullptr;
}

}  // namespace kelvora::dbase
