/*
 * Runs other programs on behalf of a rule base, putting the windows away before a child and
 * reopening them after it, and refreshing the open databases in between. runprogram and rundos
 * share run_child for this; chainkb instead leaves the next rule base's name in a file and ends
 * the program by throwing.
 */
#pragma once

#include <functional>
#include <string_view>

#include "dbase/slot_table.h"
#include "engine/host.h"
#include "platform/program_runner.h"
#include "shell/desk.h"

namespace kelvora::shell {

/// The statements that start other programs. One that does not start is passed over in silence.
class child_programs final : public engine::program_statements {
public:
    // Carried by the program_exit that chainkb throws.
    static constexpr int chain_exit_code = 10;

    child_programs(platform::program_runner& programs, platform::file_system& files, desk& windows,
                   dbase::slot_table& databases)
        : programs_(programs), files_(files), desk_(windows), databases_(databases) {}

    void runprogram(std::string_view program, std::string_view arguments) override;
    void rundos(std::string_view command) override;
    void runsheet(std::string_view directory, std::string_view argument) override;
    void worksheet(std::string_view choice) override;
    void clear_around_programs(bool clear) override { clronflag_ = clear; }
    [[noreturn]] void chainkb(std::string_view rule_base) override;

private:
    void run_child(const std::function<void()>& start);

    platform::program_runner& programs_;
    platform::file_system& files_;
    desk& desk_;
    dbase::slot_table& databases_;
    // Consulted by run_child only; runsheet and chainkb put the windows away regardless.
    bool clronflag_ = true;
    // Set by worksheet: true makes runsheet start "klp.com", false "kl.com".
    bool klpsel_ = false;
};

}  // namespace kelvora::shell
