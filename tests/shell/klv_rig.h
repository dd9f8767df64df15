#pragma once

// The whole of klv on a machine in memory. Whoever includes this links kelvora_shell.

#include <string>
#include <string_view>

#include "platform/memory/memory_machine.h"
#include "shell/klv.h"
#include "support/host_files.h"
#include "support/screen_text.h"

namespace kelvora::test {

inline const std::string& shipped_messages() {
    static const std::string text = read_file(source_path("assets/klv.msg"));
    return text;
}

/// A machine with klv installed and the rule base "demo.kbs" in its current directory. Given its
/// own `messages`, and left to `run`, it needs nothing of the test framework, as fuzzers want.
struct klv_rig : platform::memory_machine {
    explicit klv_rig(std::string_view rule_base, std::string_view messages = shipped_messages()) {
        files.put("/kelvora/klv.msg", messages);
        files.put("demo.kbs", rule_base);
    }

    /// Runs klv with what `user` has been given to do, and returns the exit code.
    int run(const platform::arguments& args = {"demo"}) {
        return memory_machine::run("klv", shell::run, args);
    }

    /// Runs klv, and returns an area of the screen as it is when klv waits for more than `keys`.
    /// Empty if klv ends before that.
    std::string screen_after(std::string_view keys, platform::box area = platform::whole_screen) {
        user.type(keys).on_wait([this] { last_seen = console.text(); });
        run();
        return last_seen.used() ? screen_text(last_seen, area) : "";
    }

    /// The screen as it is now, for use in `user.on_wait`.
    std::string screen(platform::box area = platform::whole_screen) const {
        return screen_text(console.text(), area);
    }

    /// What `screen_after` saw, attributes included.
    platform::text_screen last_seen;
};

/// The insides of the windows in the standard layout.
inline constexpr platform::box dialog_area{1, 1, 10, 78};
inline constexpr platform::box rules_area{13, 1, 21, 39};
inline constexpr platform::box results_area{13, 42, 21, 78};
inline constexpr platform::box status_area{23, 0, 24, 79};

}  // namespace kelvora::test
