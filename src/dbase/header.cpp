#include "dbase/header.h"

#include <algorithm>
#include <optional>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/format.h"

namespace kelvora::dbase {
namespace {

/// Where one version of the format keeps things.
struct layout {
    std::size_t count_offset;
    std::size_t count_size;
    /// None: the header is always `fixed_header_length` bytes long.
    std::optional<std::size_t> header_length_offset;
    std::optional<std::size_t> record_length_offset;
    std::size_t first_descriptor;
    std::size_t descriptor_size;
    std::size_t field_length_offset;
};

constexpr layout dbase_ii{.count_offset = 1,
                          .count_size = 2,
                          .first_descriptor = 8,
                          .descriptor_size = 16,
                          .field_length_offset = 12};
constexpr layout dbase_ii_sized{.count_offset = 1,
                                .count_size = 2,
                                .header_length_offset = 3,
                                .first_descriptor = 8,
                                .descriptor_size = 16,
                                .field_length_offset = 12};
constexpr layout dbase_iii{.count_offset = 4,
                           .count_size = 4,
                           .header_length_offset = 8,
                           .record_length_offset = 10,
                           .first_descriptor = 32,
                           .descriptor_size = 32,
                           .field_length_offset = 16};

constexpr std::size_t preamble_size = dbase_iii.first_descriptor;
constexpr std::size_t fixed_header_length = 521;
constexpr std::size_t name_size = 11;
constexpr std::size_t type_offset = 11;
constexpr char end_of_descriptors = '\r';
constexpr std::uint8_t dbase_iii_with_memos = 0x83;

const layout& layout_of(std::uint8_t version, const std::string& name) {
    switch (version) {
    case 1:
    case 9: return dbase_ii_sized;
    case 2: return dbase_ii;
    case 3: return dbase_iii;
    case dbase_iii_with_memos:
        throw base::fatal_error(
            base::format("%s is a dBASE III file with memo fields, which are not read", name));
    default:
        throw base::fatal_error(base::format(
            "%s is not a dBASE II or III file (its version byte is %d)", name, version));
    }
}

bool ends_descriptors(char c) {
    return c == end_of_descriptors || c == '\0';
}

/// Returns what follows the descriptors.
std::string_view read_fields(std::string_view descriptors, const layout& format, header& into) {
    while (descriptors.size() >= format.descriptor_size && !ends_descriptors(descriptors.front())) {
        const std::string_view name = descriptors.substr(0, name_size);
        const auto length = base::load_le<std::uint8_t>(descriptors, format.field_length_offset);
        into.fields.push_back({.name = std::string(name.substr(0, name.find('\0'))),
                               .type = descriptors[type_offset],
                               .offset = into.reclen,
                               .length = length});
        into.reclen += length;
        descriptors.remove_prefix(format.descriptor_size);
    }
    return descriptors;
}

[[noreturn]] void damaged(const platform::file& source, std::string_view why) {
    throw base::fatal_error(base::format("%s is damaged: %s", source.name(), why));
}

/// A header that cannot describe its file would otherwise read as a file without records, or take
/// bytes of the header or of a record for fields. A file that ends inside a record, or before all
/// the records that are counted, is read as far as its whole records go: at least the first must
/// be there.
void check_fits(platform::file& source, const header& read, std::string_view after_descriptors) {
    const bool ends_inside_descriptor =
        !after_descriptors.empty() && !ends_descriptors(after_descriptors.front());
    // Asked once, since it is a system call, and only as far as the checks below look: a pipe is
    // read to the end of the first record at most.
    const bool looks_for_a_record = read.reccount > 0 && !ends_inside_descriptor;
    const std::uint64_t size =
        source.size_up_to(read.datastart + (looks_for_a_record ? read.stride : 0));
    if (read.datastart > size) {
        if (after_descriptors.empty() || ends_inside_descriptor) {
            damaged(source, "its field descriptors are cut short");
        }
        damaged(source, base::format("its records start at byte %d, past its end", read.datastart));
    }
    if (ends_inside_descriptor) damaged(source, "its header ends inside a field descriptor");
    if (read.reccount > 0 && read.datastart + read.stride > size) {
        damaged(source, base::format(
                            "its header counts records of %d bytes, and the file has room for none",
                            read.stride));
    }
}

}  // namespace

header dbreadhdr(platform::file& source) {
    const std::string preamble = platform::read_bytes(source, 0, preamble_size);
    const layout& format = layout_of(base::load_le<std::uint8_t>(preamble), source.name());

    header result{.count_offset = format.count_offset, .count_size = format.count_size};
    result.datastart = format.header_length_offset
                           ? base::load_le<std::uint16_t>(preamble, *format.header_length_offset)
                           : fixed_header_length;
    // The preamble holds the first descriptor's offset, so what it got says whether the file does.
    if (std::min<std::uint64_t>(result.datastart, preamble.size()) < format.first_descriptor) {
        damaged(source, "its header is cut short");
    }
    result.reccount =
        base::load_le<std::uint32_t>(preamble.substr(format.count_offset, format.count_size));

    const std::string descriptors = platform::read_bytes(
        source, format.first_descriptor, result.datastart - format.first_descriptor);
    const std::string_view after_descriptors = read_fields(descriptors, format, result);
    result.stride = result.reclen + 1;
    if (format.record_length_offset) {
        const auto stated = base::load_le<std::uint16_t>(preamble, *format.record_length_offset);
        result.stride = std::max<std::size_t>(result.stride, stated);
    }
    check_fits(source, result, after_descriptors);
    return result;
}

}  // namespace kelvora::dbase
