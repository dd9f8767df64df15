#include "platform/memory/memory_machine.h"

namespace kelvora::platform {

void recording_runner::run(std::string_view name, const std::vector<std::string>& args) {
    start({std::string(name), args, false});
}

void recording_runner::run_batch(std::string_view batch_file,
                                 const std::vector<std::string>& args) {
    start({std::string(batch_file), args, true});
}

void recording_runner::start(const call& started) {
    calls.push_back(started);
    if (child) child(started);
}

}  // namespace kelvora::platform
