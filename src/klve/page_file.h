#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "klve/disk.h"
#include "klve/text_codes.h"

namespace kelvora::klve {

/// A sequence of short pages of text, kept in the records of a private file. An operation that
/// fails leaves the sequence as it was.
class page_file {
public:
    static constexpr text_position page_size = 128;
    static constexpr std::size_t max_pages = 800;

    /// Creates the file in the current directory of the drive that `edited_name` is on.
    page_file(disk& drives, std::string_view edited_name);

    std::size_t pagesused() const { return pagedir_.size(); }
    std::size_t pages_free() const { return max_pages - pagedir_.size(); }
    text_position length_of(std::size_t page) const { return pagedir_[page].count; }

    std::string pageread(std::size_t page) const;
    /// Removes a page and gives its text.
    std::string pagein(std::size_t page);
    /// Makes at most `page_size` bytes the page of that number. A page must be free.
    void pageout(std::size_t page, std::string_view text);

private:
    struct pageentry {
        std::uint16_t record = 0;
        std::uint16_t count = 0;
    };

    disk& drives_;
    std::string name_;
    std::unique_ptr<platform::file> file_;
    std::vector<pageentry> pagedir_;
    std::vector<std::uint16_t> freed_records_;
};

}  // namespace kelvora::klve
