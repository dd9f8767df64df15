#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_system.h"

namespace kelvora::dbase {

/// What a file is wanted for.
enum class file_kind {
    appended_text = 1,
    lines = 2,
    help_topics = 3,
    written_facts = 4,
    read_facts = 5,
    worksheet = 6,
    database = 7,
    appended_database = 12,
    index = 13,
    hypertext = 14,
};

/// Null when the file does not open, unless that is because the disk is full: such a loss must
/// not pass unnoticed, and is a file_error.
std::unique_ptr<platform::file> open_output(platform::file_system& files, std::string_view name,
                                            platform::open_mode mode);

/// Null when the file does not open for reading, and a platform::device_error when it is a
/// character or block device: what is read through to its end must have one. A pipe is read
/// whole (`platform::open_to_read_through`).
std::unique_ptr<platform::file> open_read_through(platform::file_system& files,
                                                  std::string_view name);

inline constexpr std::string_view pipe_refused = "this is a pipe, which cannot be written in place";

/// A fatal error that names the file unless it lies on a disk: "t.dbf: this is a pipe, ...", or
/// a platform::device_error. Only there can a file be changed where it is: what a pipe brought is
/// gone from it once read.
void refuse_unless_on_disk(const platform::file& found);

/// Opens the files that a rule base names: as named, and failing that in the data directory. A
/// name as named is kept on its drive (`platform::file_system::kept_on_drive`); one in the data
/// directory is in the folder that the user gave. A name with a drive of its own, such as
/// "b:stock", is sought on that drive alone, with or without a data directory.
class file_opener {
public:
    explicit file_opener(platform::file_system& files, std::string datadir = {})
        : files_(files), datadir_(std::move(datadir)) {}

    /// Null when the file does not open.
    /// - `appended_text` and `written_facts` go to the data directory whenever there is one. They
    ///   open as by `open_output`, are created if missing and keep their contents.
    /// - `appended_database` is the file that `database` finds, open for writing as well; a
    ///   fatal error if that is not on a disk (`refuse_unless_on_disk`).
    /// - Every other kind is open for reading only. A worksheet is also sought with the extensions
    ///   .wk1, .wrk, .wr1 and .wr2.
    /// - Every kind read but `lines` is read through (`open_read_through`): a character or block
    ///   device is a platform::device_error, and a pipe is read whole at once. `lines` takes a
    ///   line at a time from either.
    std::unique_ptr<platform::file> openkind(std::string_view name, file_kind kind) const;

    /// A file that `openkind` found, now for writing as well. A file_error if that is refused, and
    /// a fatal error if either is not on a disk (`refuse_unless_on_disk`).
    std::unique_ptr<platform::file> reopen_for_update(const platform::file& found) const;

    platform::file_system& files() const { return files_; }

private:
    /// The name in the data directory, or the name alone when there is none. A name with a drive
    /// of its own is on that drive, as it is without a data directory.
    std::string in_datadir(std::string_view name) const;
    std::unique_ptr<platform::file> open_input(std::string_view path, file_kind kind) const;

    platform::file_system& files_;
    std::string datadir_;
};

}  // namespace kelvora::dbase
