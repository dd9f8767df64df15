// The input is two digits (how large the file is, and which change to a file fails), the user's
// script, and a text that is repeated to make the file.

#include "klve/klve.h"
#include "whole_program.h"

namespace kelvora {
namespace {

namespace key = platform::key;

/// The last two are more than the editor keeps in memory, and more than it can edit.
std::size_t least_size(std::size_t choice) {
    return choice == 7 ? 3'000 : choice == 8 ? 40'000 : choice == 9 ? 140'000 : 0;
}

bool may_save(std::string_view steps) {
    // F12 stands in for Alt.
    const std::array saving{key::alt_f(5), key::alt_f(6), key::f12};
    return std::ranges::any_of(platform::parse_keys(steps), [&](platform::keycode code) {
        return std::ranges::count(saving, fuzzed_machine::key_for(code)) > 0;
    });
}

}  // namespace

void fuzz(std::string_view input) {
    const auto [choices, steps, text] = sections<3>(input);
    std::string before(text);
    while (!text.empty() && before.size() < least_size(digit(choices, 0))) before += text;
    fuzzed_machine pc;
    pc.files.put("doc.txt", before);
    pc.files.put("other", "Another file,\nto insert.\n");
    pc.fail_change(digit(choices, 1));
    pc.script(steps);
    pc.succeeds("klve", klve::run, {"doc.txt"});

    const std::optional<std::string> after = pc.files.get("doc.txt");
    if (after == before) return;
    require(may_save(steps), "only saving changes the file");
    require(after && after->ends_with('\x1A'), "a file is saved whole or not at all");
    require(pc.files.get("doc.bak").has_value(), "saving keeps a backup");
}

}  // namespace kelvora
