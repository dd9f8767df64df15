#include "shell/child_programs.h"

#include "base/ascii.h"

namespace kelvora::shell {
namespace {

constexpr std::string_view chain_file = "cname";
constexpr std::string_view batch_extension = ".bat";

}  // namespace

void child_programs::runprogram(std::string_view program, std::string_view arguments) {
    run_child([&] {
        programs_.run(files_.kept_on_drive({}, program), platform::split_command_tail(arguments));
    });
}

void child_programs::rundos(std::string_view command) {
    // The reader puts the extension after the whole operand, but it belongs to the first word.
    if (command.ends_with(batch_extension)) command.remove_suffix(batch_extension.size());
    std::vector<std::string> arguments = platform::split_command_tail(command);
    if (arguments.empty()) return;
    std::string batch_file = std::move(arguments.front());
    arguments.erase(arguments.begin());
    if (!base::to_lower(batch_file).ends_with(batch_extension)) batch_file += batch_extension;
    run_child([&] { programs_.run_batch(files_.kept_on_drive({}, batch_file), arguments); });
}

void child_programs::runsheet(std::string_view directory, std::string_view argument) {
    const std::string home = files_.current_directory();
    desk_.restorescrn();
    platform::succeeds([&] { files_.change_directory(files_.kept_on_drive({}, directory)); });
    // The argument is the name of a worksheet, so it stays whole.
    platform::succeeds(
        [&] { programs_.run(klpsel_ ? "klp.com" : "kl.com", {std::string(argument)}); });
    files_.change_directory(home);
    databases_.refresh();
    desk_.openwins();
}

void child_programs::worksheet(std::string_view choice) {
    klpsel_ = base::nocase_equal(choice, "klp");
}

void child_programs::chainkb(std::string_view rule_base) {
    // The next run takes the name from its command line, where a ".." climbs as far as it says:
    // so the name goes there on its drive, as this run would have opened it.
    platform::replace_file(files_, chain_file, files_.kept_on_drive({}, rule_base) + '\r');
    desk_.restorescrn();
    throw base::program_exit{chain_exit_code};
}

void child_programs::run_child(const std::function<void()>& start) {
    if (clronflag_) desk_.restorescrn();
    platform::succeeds(start);
    // The child may have written to a database that is open here.
    databases_.refresh();
    if (clronflag_) desk_.openwins();
}

}  // namespace kelvora::shell
