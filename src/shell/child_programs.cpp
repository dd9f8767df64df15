#include "shell/child_programs.h"

#include "base/ascii.h"

namespace kelvora::shell {
namespace {

constexpr std::string_view chain_file = "cname";
constexpr std::string_view batch_extension = ".bat";

/// Whether `action` ends without a file_error.
template <typename Action>
bool succeeds(Action action) {
    try {
        action();
        return true;
    } catch (const platform::file_error&) {
        return false;
    }
}

}  // namespace

bool try_run(platform::program_runner& programs, std::string_view program,
             const std::vector<std::string>& arguments) {
    return succeeds([&] { programs.run(program, arguments); });
}

void child_programs::runprogram(std::string_view program, std::string_view arguments) {
    run_child(clronflag_,
              [&] { try_run(programs_, program, platform::split_command_tail(arguments)); });
}

void child_programs::rundos(std::string_view command) {
    // The reader puts the extension after the whole operand, but it belongs to the first word.
    if (command.ends_with(batch_extension)) command.remove_suffix(batch_extension.size());
    std::vector<std::string> arguments = platform::split_command_tail(command);
    if (arguments.empty()) return;
    std::string batch_file = std::move(arguments.front());
    arguments.erase(arguments.begin());
    if (!base::to_lower(batch_file).ends_with(batch_extension)) batch_file += batch_extension;
    run_child(clronflag_, [&] { succeeds([&] { programs_.run_batch(batch_file, arguments); }); });
}

void child_programs::runsheet(std::string_view directory, std::string_view argument) {
    run_child(true, [&] {
        const std::string home = files_.current_directory();
        succeeds([&] { files_.change_directory(directory); });
        try_run(programs_, klpsel_ ? "klp.com" : "kl.com", {std::string(argument)});
        files_.change_directory(home);
    });
}

void child_programs::worksheet(std::string_view choice) {
    klpsel_ = base::nocase_equal(choice, "klp");
}

void child_programs::chainkb(std::string_view rule_base) {
    platform::replace_file(files_, chain_file, std::string(rule_base) + '\r');
    desk_.restorescrn();
    throw base::program_exit{chain_exit_code};
}

void child_programs::run_child(bool clear_screen, const std::function<void()>& start) {
    if (clear_screen) desk_.restorescrn();
    start();
    // The child may have written to a database that is open here.
    databases_.refresh();
    if (clear_screen) desk_.openwins();
}

}  // namespace kelvora::shell
