#pragma once

// For the fuzzers that run a whole program on a machine in memory.

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "base/format.h"
#include "base/text.h"
#include "fuzzer.h"
#include "platform/memory/memory_machine.h"

namespace kelvora {

/// The input cut at its lines of "====". Missing sections are empty, and the last has the rest.
template <std::size_t Count>
std::array<std::string_view, Count> sections(std::string_view input) {
    constexpr std::string_view divider = "\n====\n";
    std::array<std::string_view, Count> found;
    for (std::size_t i = 0; i + 1 < Count; ++i) {
        found[i] = input.substr(0, input.find(divider));
        input.remove_prefix(std::min(input.size(), found[i].size() + divider.size()));
    }
    found.back() = input;
    return found;
}

/// The digit at `position` of a section that holds choices. Any byte will do, and none is 0.
inline std::size_t digit(std::string_view choices, std::size_t position) {
    return position < choices.size() ? choices[position] & 0x0F : 0;
}

inline std::string source_file(const std::string& name) {
    std::ifstream file(KELVORA_SOURCE_DIR "/" + name, std::ios::binary);
    require(file.is_open(), name + " is there");
    return {std::istreambuf_iterator<char>(file), {}};
}

struct fuzzed_machine : platform::memory_machine {
    /// klv polls before every statement, so this also ends the loops of a rule base.
    static constexpr long step_limit = 300;

    fuzzed_machine() { user.patience = step_limit; }

    /// Gives the user a script, with a step on each line: keys, written as for parse_keys;
    /// "ahead KEYS"; "press X Y"; "release X Y"; "wait", which lets a few polls go by; or nothing,
    /// which holds the rest back until the program waits.
    void script(std::string_view steps) {
        constexpr std::string_view ahead = "ahead ";
        for (const std::string_view step : base::split_lines(steps)) {
            if (const auto down = place(step, "press %d %d")) {
                user.press(*down);
            } else if (const auto up = place(step, "release %d %d")) {
                user.release(*up);
            } else if (step.empty()) {
                user.on_wait([] {});
            } else if (step == "wait") {
                user.after_polls(step_limit / 10);
            } else if (step.starts_with(ahead)) {
                user.type_ahead(step.substr(ahead.size()));
            } else {
                for (const platform::keycode code : platform::parse_keys(step)) {
                    if (code != 0) user.type(key_for(code));
                }
            }
        }
    }

    /// In a script the highest bytes are the function and cursor keys, which are then only one
    /// mutation away.
    static platform::keycode key_for(platform::keycode written) {
        constexpr platform::keycode first_special = 0xB0;
        if (written < first_special || platform::is_extended(written)) return written;
        return platform::key::print_screen + written - first_special;
    }

    /// Makes the `nth` operation that changes a file fail, counting from 1.
    void fail_change(std::size_t nth) {
        using enum platform::memory_file_system::operation;
        files.fault = [nth, seen = std::size_t{0}](auto what, const std::string&) mutable {
            const bool fails = what != open && what != read && what != list && ++seen == nth;
            return fails ? std::optional(platform::dos_error::disk_full) : std::nullopt;
        };
    }

    /// Runs a program and returns whether it succeeded. If not, it must have said why.
    bool succeeds(const std::string& name, const platform::program& entry,
                  const platform::arguments& args) {
        constexpr int chain_exit_code = 10;
        err.str("");
        const int exit_code = run(name, entry, args);
        if (exit_code == 0 || exit_code == chain_exit_code) return true;

        const std::string line = err.str();
        require(line.starts_with(name + ": ") && !line.ends_with(": \n") &&
                    line.find('\n') == line.size() - 1,
                "a failure leaves one line on standard error, not: " + line);
        return false;
    }

private:
    static std::optional<platform::point> place(std::string_view step, std::string_view pattern) {
        std::int64_t x = 0;
        std::int64_t y = 0;
        if (base::scan(step, pattern, x, y) != 2) return std::nullopt;
        return platform::point{static_cast<int>(x & 1023), static_cast<int>(y & 511)};
    }
};

}  // namespace kelvora
