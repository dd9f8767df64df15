#include "klve/safe_save.h"

#include <string>
#include <utility>

#include "base/file_name.h"

namespace kelvora::klve {
namespace {

using platform::dos_error;
using platform::file_error;
using platform::file_system;
using platform::open_mode;

constexpr int max_temporary_names = 100;
constexpr std::size_t copy_piece_size = 65536;

/// For a file that the save has made. The failure that ended the save is the one to report.
void discard(file_system& files, std::string_view name) noexcept {
    try {
        files.remove(name);
    } catch (const file_error&) {
    }
}

struct save_target {
    std::string real_name;
    bool is_new = false;
};

/// Opening the file shows that it may be written. It also creates a new one, even behind a link
/// that leads nowhere yet, so that it has a real name and the usual permissions.
save_target claim(file_system& files, std::string_view name) {
    const auto before = files.status(name);
    if (before && before->is_device) throw file_error(dos_error::access_denied, name);
    const bool empty = files.open(name, open_mode::extend)->size() == 0;
    const auto after = files.status(name);
    if (!after) throw file_error(dos_error::file_not_found, name);
    return {after->real_name, !before && empty};
}

/// A name that is taken may be the edited file, or all that is left of an interrupted save.
std::unique_ptr<platform::file> create_temporary(file_system& files, std::string_view target) {
    const std::string stem(base::without_extension(target));
    for (int tries = 0;; ++tries) {
        const std::string number = tries == 0 ? "" : '.' + std::to_string(tries);
        try {
            return files.open(stem + number + ".$$$", open_mode::create_new);
        } catch (const file_error& error) {
            if (error.code() != dos_error::file_exists || tries == max_temporary_names) throw;
        }
    }
}

/// New contents for a file, safe on the disk under a temporary name until they take its place.
class staged_file {
public:
    /// Beside the file `model`, and with its permissions.
    staged_file(file_system& files, const std::string& model, const file_writer& write)
        : staged_file(files, create_temporary(files, model)) {
        file_->copy_permissions_from(model);
        write(*file_);
        file_->sync();
    }
    staged_file(const staged_file&) = delete;
    staged_file& operator=(const staged_file&) = delete;

    ~staged_file() {
        if (file_) discard(files_, file_->name());
    }

    void rename_to(const std::string& name) {
        files_.rename(file_->name(), name);
        file_.reset();
    }

private:
    // Once this has run, the destructor cleans up after a failure in the other constructor.
    staged_file(file_system& files, std::unique_ptr<platform::file> file)
        : files_(files), file_(std::move(file)) {}

    file_system& files_;
    std::unique_ptr<platform::file> file_;
};

std::string backup_name(file_system& files, const std::string& target) {
    // Of notes.v1.txt and notes.v2.txt each has a backup of its own.
    const std::string usual = std::string(base::without_last_extension(target)) + ".bak";
    const auto status = files.status(usual);
    return status && status->real_name == target ? target + ".bak" : usual;
}

/// A copy, so that the file's name never leads nowhere, nor to a file that differs only in case.
void back_up(file_system& files, const std::string& target) {
    const std::unique_ptr<platform::file> old = files.open(target, open_mode::read);
    staged_file backup(files, target, [&](platform::file& copy) {
        for (std::uint64_t offset = 0; offset < old->size(); offset += copy_piece_size) {
            copy.write_at(offset, platform::read_bytes(*old, offset, copy_piece_size));
        }
    });
    backup.rename_to(backup_name(files, target));
}

}  // namespace

void replace_with_backup(file_system& files, std::string_view name, const file_writer& write) {
    const save_target target = claim(files, name);
    try {
        staged_file replacement(files, target.real_name, write);
        if (!target.is_new) back_up(files, target.real_name);
        replacement.rename_to(target.real_name);
    } catch (...) {
        if (target.is_new) discard(files, target.real_name);
        throw;
    }
}

}  // namespace kelvora::klve
