#pragma once

// Changing a file in place. Data files are large and other programs know them by name, link and
// open handle, so they are never replaced by a copy.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/file_system.h"

namespace kelvora::dbase {

struct patch {
    std::uint64_t offset = 0;
    std::string_view bytes;
};

/// Writes the patches in order. When one fails, puts back the bytes and the size that the file had
/// and throws. Put last the patch that makes the others count: then not even a crash does harm.
void apply_patches(platform::file& target, std::initializer_list<patch> patches);

}  // namespace kelvora::dbase
