#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/file_opener.h"
#include "dbase/header.h"
#include "dbase/read_buffer.h"
#include "platform/file_system.h"

namespace kelvora::dbase {

/// A field's text without the blanks around it. Blanks alone give " ".
std::string_view trimfield(std::string_view bytes);

/// One entry for each field of a file, in order: the text to write, or nothing.
using field_texts = std::vector<std::optional<std::string>>;

/// An open dBASE file and the place that reading has reached in it. Records are numbered from 1,
/// deleted ones included. Every failure is a fatal error that names the file, and a write that
/// fails leaves the file as it was.
class dbslot {
public:
    /// Reads the header. `name` is the file's name as the user gave it.
    dbslot(std::string_view name, std::unique_ptr<platform::file> handle);

    const std::string& name() const { return name_; }
    std::span<const field> fields() const { return header_.fields; }
    /// The last field of that name, without regard to case; null when there is none.
    const field* find_field(std::string_view field_name) const;

    /// The next record that is not deleted, without its flag byte and valid until the next read;
    /// nothing once the records are used up.
    std::optional<std::string_view> dbnextrec();
    /// Goes to a record that the file holds and reads it; nothing when it is deleted.
    std::optional<std::string_view> read_record(std::uint32_t number);
    /// Whether the header counts that record and the file has all of it.
    bool holds(std::uint32_t number);

    /// The number of the record that was read last; 0 before the first.
    std::uint32_t recno() const { return recno_; }
    /// Whether the records are used up. That lasts until the file is opened again.
    bool endflag() const { return endflag_; }
    void set_endflag() { endflag_ = true; }

    /// Makes the next read look at the file again, which someone else may have changed.
    void refresh() { buffer_.discard(); }
    /// A fatal error unless the file lies on a disk, where a record can be written in place.
    void refuse_unless_on_disk() const { dbase::refuse_unless_on_disk(*handle_); }

    /// Changes the fields of a record that have a text; the others keep their bytes. Only now
    /// does the file have to be writable: `opener` opens it again for that.
    void rewrite(const file_opener& opener, std::uint32_t number, const field_texts& texts);
    /// Adds a record to a file that is open for writing. The fields without a text are blank.
    void append(const field_texts& texts);

private:
    std::size_t stride() const { return header_.stride; }
    std::uint64_t position_of(std::uint64_t number) const {
        return header_.datastart + (number - 1) * stride();
    }
    std::string filled_in(std::string record, const field_texts& texts) const;
    std::string dbputfield(const field& target, std::string_view text) const;
    [[noreturn]] void refuse_write(std::string_view reason) const;

    std::string name_;
    std::unique_ptr<platform::file> handle_;
    header header_;
    read_buffer buffer_;
    std::uint32_t recno_ = 0;
    bool endflag_ = false;
};

}  // namespace kelvora::dbase
