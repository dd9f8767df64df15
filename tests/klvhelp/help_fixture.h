#pragma once

// Help files built by hand, so that they can hold what the packer would refuse.

#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/format.h"
#include "klvhelp/lzw.h"

namespace kelvora::klvhelp {

struct raw_topic {
    std::string name;
    /// What follows the first line, which the viewer skips.
    std::string text;
};

inline std::string file_of(const std::string& index, const std::string& data = {}) {
    const std::string stream = compress(index);
    return "ME" + base::le_bytes<std::uint16_t>(stream.size()) + stream + data;
}

inline std::string index_line(const std::string& name, std::size_t offset, std::size_t size) {
    return base::format("%-26s%7d%7d\r\n", name, offset, size);
}

inline std::string file_of(const std::vector<raw_topic>& topics) {
    std::string index;
    std::string data;
    for (const raw_topic& each : topics) {
        const std::string stream = compress("heading\r\n" + each.text);
        index += index_line(each.name, data.size(), stream.size());
        data += stream;
    }
    return file_of(index, data);
}

/// `pattern` filled in with each number from 1 to `count`.
inline std::string numbered(std::string_view pattern, int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += base::format(pattern, n);
    return text;
}

}  // namespace kelvora::klvhelp
