/*
 * Opens files for the editor and decides what becomes of a failed operation. Errors reach critherr
 * from the loop in attempt: if it returns, the operation runs again, and if it throws, the command
 * ends. Failures of the drive itself are put to the user first.
 */
#include "klve/disk.h"

#include "base/file_name.h"
#include "base/format.h"
#include "klve/command_error.h"

namespace kelvora::klve {
namespace {

using platform::dos_error;

// Named in a message when the file name has no drive.
constexpr char host_drive = 'C';

/// The errors that are worth trying again.
bool is_critical(dos_error error) {
    // Relies on the order of the enumerators: everything from write_protect to general_failure
    // counts, even a code without a text of its own.
    return error >= dos_error::write_protect && error <= dos_error::general_failure;
}

std::string doserrtext(dos_error error) {
    switch (error) {
    case dos_error::file_not_found: return "File not found";
    case dos_error::path_not_found: return "Path not found";
    case dos_error::too_many_open_files: return "No free file units";
    case dos_error::access_denied: return "Access denied";
    case dos_error::bad_handle: return "Bad file handle";
    case dos_error::out_of_memory: return "Out of memory";
    case dos_error::invalid_format: return "Invalid format";
    case dos_error::not_same_device: return "Not the same device";
    case dos_error::write_protect: return "Write protect";
    case dos_error::not_ready: return "Not ready";
    case dos_error::seek_error: return "Seek error";
    case dos_error::write_fault: return "Write fault";
    case dos_error::read_fault: return "Read fault";
    case dos_error::general_failure: return "General failure";
    case dos_error::disk_full: return "Disk full";
    default: return base::format("Unknown error # %d", static_cast<int>(error));
    }
}

// A failure of the drive names it, as in "Not ready on A:", while a missing file gives just "File
// not found". A full disk names its drive too.
std::string doserrmsg(dos_error error, std::string_view name) {
    const char drive = base::drive_of(name).value_or(host_drive);
    const std::string text = doserrtext(error);
    if (error == dos_error::disk_full) return base::format("%s on drive %c:", text, drive);
    return is_critical(error) ? base::format("%s on %c:", text, drive) : text;
}

}  // namespace

std::unique_ptr<platform::file> disk::dosopen(std::string_view name) {
    return attempt(name, [&](platform::file_system& files) -> std::unique_ptr<platform::file> {
        // A device may never end, and could not be replaced by a save.
        if (const auto status = files.status(name); status && status->is_device) {
            // Thrown inside attempt, so it reaches the user as a command_error like any other
            // failure.
            throw platform::file_error(dos_error::access_denied, name);
        }
        try {
            return files.open(name, platform::open_mode::read);
        } catch (const platform::file_error& error) {
            // Only a missing file becomes null, so that callers can ask for another name. A
            // missing path, for one, still goes to critherr.
            if (error.code() != dos_error::file_not_found) throw;
            return nullptr;
        }
    });
}

bool disk::same_file(std::string_view a, std::string_view b) {
    const auto first = files_.status(a);
    const auto second = files_.status(b);
    // Two names without a file are not the same file: both must have a status before their real
    // names are compared.
    return first && second && first->real_name == second->real_name;
}

void disk::critherr(dos_error error, std::string_view name) {
    const std::string text = doserrmsg(error, name);
    if (!is_critical(error)) throw command_error(text);
    // A type of its own tells callers that the user has seen this text already.
    if (!ask_retry_(text)) throw cancelled(text);
}

}  // namespace kelvora::klve
