/*
 * Keeps pages of text in a scratch file. pagedir_ lists the pages in text order with the record
 * and length of each, so records may lie in the file in any order. pageout stores a page and
 * enters it in the directory, pageread fetches a copy, and pagein fetches a page and gives its
 * record up for reuse.
 */
#include "klve/page_file.h"

#include "base/file_name.h"

namespace kelvora::klve {
namespace {

std::string pagefilename(std::string_view edited_name) {
    // "C:TEXT" leads to a page file on C:, and a name without a drive to one without a drive.
    const std::string_view drive = edited_name.substr(0, base::drive_of(edited_name) ? 2 : 0);
    return std::string(drive) + "$@page@$.$$$";
}

}  // namespace

page_file::page_file(disk& drives, std::string_view edited_name)
    : drives_(drives),
      name_(pagefilename(edited_name)),
      file_(drives.attempt(name_, [&](platform::file_system& files) {
          return files.open(name_, platform::open_mode::scratch);
      })) {}

std::string page_file::pageread(std::size_t page) const {
    const pageentry entry = pagedir_[page];
    return drives_.attempt(name_, [&](platform::file_system&) {
        std::string text = platform::read_bytes(*file_, entry.record * page_size, entry.count);
        // Thrown inside the attempt, so a short read is handled like other disk errors.
        if (text.size() < entry.count) {
            throw platform::file_error(platform::dos_error::read_fault, name_);
        }
        return text;
    });
}

std::string page_file::pagein(std::size_t page) {
    // The read comes first: if it throws, the page keeps its entry and its record.
    std::string text = pageread(page);
    freed_records_.push_back(pagedir_[page].record);
    pagedir_.erase(pagedir_.begin() + static_cast<std::ptrdiff_t>(page));
    return text;
}

void page_file::pageout(std::size_t page, std::string_view text) {
    const bool reused = !freed_records_.empty();
    const pageentry entry{reused ? freed_records_.back() : static_cast<std::uint16_t>(pagesused()),
                          static_cast<std::uint16_t>(text.size())};
    std::string record(text);
    // Records are filled up to page_size so that they lie at fixed offsets; the count in the entry
    // keeps the real length.
    record.resize(page_size);
    drives_.attempt(
        name_, [&](platform::file_system&) { file_->write_at(entry.record * page_size, record); });
    // The record leaves the free list only after the write has succeeded.
    if (reused) freed_records_.pop_back();
    pagedir_.insert(pagedir_.begin() + static_cast<std::ptrdiff_t>(page), entry);
}

}  // namespace kelvora::klve
