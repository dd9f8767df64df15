#pragma once

// The header of a dBASE II or III file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kelvora::dbase {

struct field {
    std::string name;
    char type = 'C';
    /// Where it starts in a record, the flag byte not counted.
    std::size_t offset = 0;
    std::size_t length = 0;

    bool is_numeric() const { return type == 'N'; }
    std::string_view bytes_in(std::string_view record) const {
        return record.substr(offset, length);
    }
};

struct header {
    std::vector<field> fields;
    /// The sum of the field lengths. In the file a flag byte stands before each record.
    std::size_t reclen = 0;
    /// What a record takes in the file, its flag byte included. Some writers pad their records
    /// beyond their fields, and the header says so.
    std::size_t stride = 1;
    /// Where the first record starts.
    std::uint64_t datastart = 0;
    /// Deleted records included. The file may hold fewer.
    std::uint32_t reccount = 0;

    /// Where the file keeps `reccount`, and in how many bytes.
    std::size_t count_offset = 0;
    std::size_t count_size = 0;

    /// False when the records are padded beyond their fields.
    bool fields_fill_record() const { return stride == reclen + 1; }
};

/// Throws a fatal error that names the file when it is not of a known version, or when its header
/// cannot describe it: the header or its field descriptors are cut short, the header ends inside a
/// descriptor (neither where one ends nor after a byte 0Dh or 00h that ends them), the records
/// would start past the end of the file, or the header counts records and not even the first fits
/// in the file. A file that ends inside a later record is not refused: its whole records are read.
header dbreadhdr(platform::file& source);

}  // namespace kelvora::dbase
