#pragma once

#include <filesystem>
#include <set>

#include "klvhelp/packer/manual.h"
#include "support/host_files.h"

namespace kelvora::klvhelp {

/// The chapters of assets/help, in the order of their file names.
inline manual shipped_manual() {
    const std::filesystem::directory_iterator folder(test::source_path("assets/help"));
    manual chapters;
    for (const auto& file : std::set<std::filesystem::path>(begin(folder), end(folder))) {
        if (file.extension() == ".txt")
            chapters.push_back(read_chapter(file, test::read_file(file)));
    }
    return chapters;
}

}  // namespace kelvora::klvhelp
