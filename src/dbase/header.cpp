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

void read_fields(std::string_view descriptors, const layout& format, header& into) {
    while (descriptors.size() >= format.descriptor_size &&
           descriptors.front() != end_of_descriptors && descriptors.front() != '\0') {
        const std::string_view name = descriptors.substr(0, name_size);
        const auto length = base::load_le<std::uint8_t>(descriptors, format.field_length_offset);
        into.fields.push_back({.name = std::string(name.substr(0, name.find('\0'))),
                               .type = descriptors[type_offset],
                               .offset = into.reclen,
                               .length = length});
        into.reclen += length;
        descriptors.remove_prefix(format.descriptor_size);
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
    if (std::min(result.datastart, source.size()) < format.first_descriptor) {
        throw base::fatal_error(
            base::format("%s is damaged: its header is cut short", source.name()));
    }
    result.reccount =
        base::load_le<std::uint32_t>(preamble.substr(format.count_offset, format.count_size));

    read_fields(platform::read_bytes(source, format.first_descriptor,
                                     result.datastart - format.first_descriptor),
                format, result);
    result.stride = result.reclen + 1;
    if (format.record_length_offset) {
        const auto stated = base::load_le<std::uint16_t>(preamble, *format.record_length_offset);
        result.stride = std::max<std::size_t>(result.stride, stated);
    }
    return result;
}

}  // namespace kelvora::dbase
