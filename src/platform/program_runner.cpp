/*
 * Copies each word of a command tail into its own string, so the result outlives `tail`.
 */
#include "platform/program_runner.h"

#include "base/text.h"

namespace kelvora::platform {

std::vector<std::string> split_command_tail(std::string_view tail) {
    const std::vector<std::string_view> words = base::split(tail);
    return {words.begin(), words.end()};
}

}  // namespace kelvora::platform
