#pragma once

#include <functional>
#include <string_view>

#include "platform/file_system.h"

namespace kelvora::klve {

using file_writer = std::function<void(platform::file&)>;

/// Gives the file `name` the contents that `write` puts into an empty file, and keeps its old
/// contents beside it, under its name with ".bak" in place of the last extension (or added, where
/// it has none, or where that would be its own name). Permissions stay, and a symbolic link stays
/// one.
///
/// At every moment the old or the new contents are whole on the disk, and an older backup goes only
/// once the new ones are. After a failure, which is thrown, the file is as it was.
void replace_with_backup(platform::file_system& files, std::string_view name,
                         const file_writer& write);

}  // namespace kelvora::klve
