/*
 * Writes the search as indented lines of text, up to max_lines of them, after which traceline does
 * nothing until the next start.
 */
#include "shell/trace_file.h"

#include "shell/rule_base_name.h"

namespace kelvora::shell {
namespace {

constexpr int actions_depth = 2;
constexpr std::string_view indent = "!   ";

}  // namespace

trace_file::trace_file(platform::file_system& files, std::string_view kbname)
    : files_(files), name_(std::string(stem_of(kbname)).append(".trc")) {}

void trace_file::start() {
    // The old writer goes first, so that tracing is off if the open throws.
    stop();
    writer_.emplace(files_.open(name_, platform::open_mode::create));
    tracelines_ = 0;
}

void trace_file::traceline(int tracedepth, std::string_view text) {
    if (!traceon() || tracedepth < actions_depth) return;
    std::string line;
    // Depth 2 gets no indent, depth 4 gets two.
    for (int depth = actions_depth; depth < tracedepth; ++depth) line += indent;
    writer_->write(line.append(text) + '\n');
    ++tracelines_;
}

}  // namespace kelvora::shell
