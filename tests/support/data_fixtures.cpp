/*
 * Numbers become little-endian bytes and text is cut or filled to an exact size, and the public
 * functions string these pieces together into headers, pages and records. Offsets come from
 * padding: a `padded` call around what has been written so far fixes where the next part begins.
 * Worksheet cells go through `wks_record`, which puts the type and the length of the body in
 * front, so `wks_file` only has to join finished records.
 */
#include "support/data_fixtures.h"

#include <cstdint>

#include "base/bytes.h"

namespace kelvora::test {
namespace {

std::string byte(std::size_t value) {
    return base::le_bytes<std::uint8_t>(value);
}

std::string word(std::size_t value) {
    return base::le_bytes<std::uint16_t>(value);
}

std::string padded(std::string_view text, std::size_t size, char filler = '\0') {
    std::string result(text);
    result.resize(size, filler);
    return result;
}

std::string address(std::string_view cell) {
    // Column, then row, both counted from 0: "B3" gives 1 and 2, the bytes 01 00 02 00.
    return word(cell[0] - 'A') + word(std::stoi(std::string(cell.substr(1))) - 1);
}

std::string dbf_header(const std::vector<dbf_field>& fields, std::size_t count, std::size_t stride,
                       int version) {
    std::string descriptors;
    for (const auto& [name, type, length] : fields) {
        const std::string start = padded(name, 11) + type;
        // The length stands at offset 16 of a 32-byte descriptor in version 3, and at offset 12 of
        // a 16-byte one in the others.
        descriptors += version == 3 ? padded(padded(start, 16) + byte(length), 32)
                                    : padded(start + byte(length), 16);
    }
    descriptors += '\r';

    if (version == 3) {
        const std::string sizes = word(32 + descriptors.size()) + word(stride);
        return padded("\3\x5A\1\1" + base::le_bytes<std::uint32_t>(count) + sizes, 32) +
               descriptors;
    }
    const std::string start = byte(version) + word(count);
    // 521 is 8 + 32 * 16 + 1: room for 32 descriptors and the closing '\r', however few there are.
    if (version == 2) return padded(padded(start, 6) + word(stride) + descriptors, 521);
    return padded(start + word(8 + descriptors.size()), 8) + descriptors;
}

}  // namespace

std::string dbf_file(const std::vector<dbf_field>& fields, const std::vector<std::string>& records,
                     int version, std::size_t padding) {
    std::size_t stride = 1 + padding;
    for (const dbf_field& field : fields) stride += field.length;

    std::string bytes = dbf_header(fields, records.size(), stride, version);
    for (const std::string& record : records) bytes += padded(record, stride, ' ');
    return bytes + '\x1A';
}

std::string ndx_file(std::size_t key_length, const std::vector<ndx_page>& pages) {
    // Byte 7 is the size of an entry: two words, which take 4 bytes, and the key.
    std::string bytes = padded(padded(word(0) + word(1), 7) + byte(key_length + 4), 512);
    for (const ndx_page& page : pages) {
        // A last entry of the first page that has a left page is stored but not counted: three
        // entries, the last with left page 4, give a count of 2.
        const bool has_uncounted_entry = &page == &pages.front() && page.back().left_page != 0;
        std::string entries = byte(page.size() - (has_uncounted_entry ? 1 : 0));
        for (const auto& [left_page, record, key] : page) {
            entries += word(left_page) + word(record) + padded(key, key_length, ' ');
        }
        bytes += padded(entries, 512);
    }
    return bytes;
}

std::string wks_record(int type, std::string_view body) {
    return word(type) + word(body.size()) + std::string(body);
}

std::string wks_integer(std::string_view cell, int value, int format) {
    return wks_record(13, byte(format) + address(cell) + word(value));
}

std::string wks_number(std::string_view cell, double value, int format) {
    return wks_record(14, byte(format) + address(cell) + base::le_bytes<double>(value));
}

std::string wks_label(std::string_view cell, std::string_view text) {
    return wks_record(15, byte(0xFF) + address(cell) + '\'' + std::string(text) + '\0');
}

std::string wks_formula(std::string_view cell, double result) {
    // The result is stored twice, as the cell's value and as a constant of 1 + 8 + 1 = 10 bytes in
    // the formula.
    const std::string constant = byte(0) + base::le_bytes<double>(result) + byte(3);
    return wks_record(16, byte(0xFF) + address(cell) + base::le_bytes<double>(result) +
                              word(constant.size()) + constant);
}

std::string wks_name(std::string_view name, std::string_view first, std::string_view last) {
    return wks_record(11, padded(name, 16) + address(first) + address(last));
}

std::string wks_file(const std::vector<std::string>& records) {
    std::string bytes = wks_record(0, word(0x0404));
    for (const std::string& record : records) bytes += record;
    return bytes + wks_record(1, "");
}

}  // namespace kelvora::test
