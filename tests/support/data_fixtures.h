#pragma once

// The bytes of small dBASE, index and worksheet files, made without the code that reads them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora::test {

struct dbf_field {
    std::string name;
    char type = 'C';
    std::size_t length = 0;
};

/// Each record is its flag byte and its fields, as they are stored; a short one is filled up with
/// blanks. `version` is 1, 2, 3 or 9. The header of version 3 may state records that are `padding`
/// bytes longer than their fields.
std::string dbf_file(const std::vector<dbf_field>& fields, const std::vector<std::string>& records,
                     int version = 3, std::size_t padding = 0);

struct ndx_entry {
    int left_page = 0;
    int record = 0;
    std::string key;
};
using ndx_page = std::vector<ndx_entry>;

/// The pages are numbered from 1, and the first is the root. Keys are filled up with blanks.
std::string ndx_file(std::size_t key_length, const std::vector<ndx_page>& pages);

/// Worksheet records. A cell is named as users do, with one letter: "B3".
std::string wks_record(int type, std::string_view body);
std::string wks_integer(std::string_view cell, int value, int format = 0x82);
std::string wks_number(std::string_view cell, double value, int format = 0x82);
std::string wks_label(std::string_view cell, std::string_view text);
std::string wks_formula(std::string_view cell, double result);
std::string wks_name(std::string_view name, std::string_view first, std::string_view last);

/// The records between a beginning and an end record.
std::string wks_file(const std::vector<std::string>& records);

}  // namespace kelvora::test
