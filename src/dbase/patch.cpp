/*
 * Overwrites stretches of a file in place, saving the old bytes before each write so that a
 * file_error can be rolled back and then passed on.
 */
#include "dbase/patch.h"

#include <string>
#include <utility>
#include <vector>

namespace kelvora::dbase {
namespace {

struct saved_bytes {
    std::uint64_t offset;
    std::string bytes;
};

/// Each step is tried whatever became of the others; the failure to report is the first one.
template <typename Step>
void attempt(const Step& step) {
    try {
        step();
    } catch (const platform::file_error&) {
        return;
    }
}

void undo(platform::file& target, std::vector<saved_bytes> saved, std::uint64_t size) {
    // Goes backwards because patches may overlap: the oldest bytes, put back last, win.
    for (; !saved.empty(); saved.pop_back()) {
        attempt([&] { target.write_at(saved.back().offset, saved.back().bytes); });
    }
    attempt([&] { target.truncate(size); });
}

}  // namespace

void apply_patches(platform::file& target, std::initializer_list<patch> patches) {
    const std::uint64_t size = target.size();
    std::vector<saved_bytes> saved;
    try {
        for (const auto& [offset, bytes] : patches) {
            // Saved before the write, so that one that fails halfway is undone too. Bytes added
            // past the old end are removed by truncate.
            saved.push_back({offset, platform::read_bytes(target, offset, bytes.size())});
            target.write_at(offset, bytes);
        }
    } catch (const platform::file_error&) {
        undo(target, std::move(saved), size);
        throw;
    }
}

}  // namespace kelvora::dbase
