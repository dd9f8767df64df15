/*
 * Reads the rule base into the knowledge base and lets the user edit its text in an outside
 * program. load opens the file, parses it and then sets up colours and windows; editkb clears the
 * screen, runs the editor and goes through load again.
 */
#include "shell/rule_base_file.h"

#include "base/text.h"
#include "platform/text_stream.h"

namespace kelvora::shell {
namespace {

constexpr std::string_view default_editor = "klve.exe";
constexpr std::string_view editor_file = "edname";
constexpr position loading_notice{5, 32};

}  // namespace

void rule_base_file::load() {
    // open is evaluated before loadkb is entered, so a file that cannot be opened throws before
    // loadkb changes kb_.
    engine::loadkb(kb_, platform::read_text(*open()), objects_, files_);
    desk_.adopt_colours();
    desk_.openwins();
}

void rule_base_file::editkb() {
    desk_.restorescrn();
    if (!platform::succeeds([&] { programs_.run(editor_name(), {std::string(kb_.kbname())}); })) {
        alerts_.showwarn(kb_.msgtab[msg::editor_not_started]);
    }
    desk_.stack().putsat(loading_notice, "Loading File...");
    // Runs even if the editor did not start, because the windows have to be opened again after
    // restorescrn.
    load();
}

std::unique_ptr<platform::file> rule_base_file::open() const {
    const std::string name(kb_.kbname());
    try {
        return platform::open_to_read_through(files_, name);
    } catch (const platform::device_error&) {
        throw no_rule_base_error(std::string(platform::device_refused), {name});
    } catch (const platform::file_error&) {
        throw no_rule_base_error(kb_.msgtab[msg::rule_base_not_opened], {name});
    }
}

std::string rule_base_file::editor_name() const {
    const auto source = platform::try_open(files_, editor_file, platform::open_mode::update);
    const std::string text = source ? platform::read_text(*source) : std::string();
    const auto words = base::split(text);
    // Only the first word of the file counts; a missing or blank file gives the default.
    return std::string(words.empty() ? default_editor : words.front());
}

}  // namespace kelvora::shell
