#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kelvora::klvhelp {

/// A help file that can be read but makes no sense. One that cannot be read is a file_error.
class corrupt_file : public base::fatal_error {
public:
    corrupt_file(const std::string& name, const std::string& fault)
        : fatal_error("the help file is corrupt: " + fault, {name}) {}
};

struct topic {
    /// As the index has it, trailing blanks included.
    std::string Name;
    std::vector<std::string> related;
    std::vector<std::string> lines;
};

/// A name in capitals, with runs of blanks made one and none at the end.
std::string NormalizeName(std::string_view name);

/// An open help file, with at least one topic. Topics are numbered from 0.
class help_file {
public:
    explicit help_file(std::unique_ptr<platform::file> source);

    int TopicCount() const { return static_cast<int>(TopicTable.size()); }
    /// Padded with blanks to the width of the index's name field.
    const std::string& name(int number) const { return TopicTable[number].Name; }
    /// The first topic whose name begins with exactly `key`.
    std::optional<int> FindTopic(std::string_view key) const;

    topic LoadTopic(int number);

private:
    struct index_entry {
        std::string Name;
        std::uint32_t Offset = 0;
        std::uint32_t Size = 0;
    };

    void ReadIndex();
    std::string read_exactly(std::uint64_t offset, std::size_t count);
    std::string read_stream(std::uint64_t offset, std::size_t size, const std::string& what);
    [[noreturn]] void refuse(const std::string& fault) const;

    std::unique_ptr<platform::file> source_;
    std::vector<index_entry> TopicTable;
    std::uint64_t data_start_ = 0;
};

}  // namespace kelvora::klvhelp
