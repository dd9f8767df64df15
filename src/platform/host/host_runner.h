#pragma once

#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/program_runner.h"

namespace kelvora::platform {

/// Starts child programs as processes of the host, lending them the console's terminal.
class host_runner final : public program_runner {
public:
    host_runner(file_system& files, console& lender) : files_(files), lender_(lender) {}

    void run(std::string_view program, const std::vector<std::string>& arguments) override;
    void run_batch(std::string_view batch_file, const std::vector<std::string>& arguments) override;
    std::vector<std::string> search_path() override;

private:
    std::string find(std::string_view name, const std::vector<std::string>& spellings,
                     std::vector<std::string> further_directories);

    file_system& files_;
    console& lender_;
};

}  // namespace kelvora::platform
