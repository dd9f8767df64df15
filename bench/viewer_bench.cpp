#include <string>

#include "base/format.h"
#include "klvhelp/viewer.h"
#include "klvtree/klvtree.h"
#include "measuring.h"
#include "platform/memory/memory_machine.h"
#include "support/host_files.h"

namespace kelvora::bench {
namespace {

/// The largest trace that the viewers take: 599 long lines, eleven levels deep, over and over.
std::string largest_trace() {
    std::string trace;
    for (int row = 0; row < 599; ++row) {
        for (int level = 1; level <= row % 11; ++level) trace += "!   ";
        trace += base::format("Trying rule_%d_that_has_a_long_name CF 100\r\n", row);
    }
    return trace;
}

/// A whole run of a viewer: starts it, types `keys` as many times as the size says, and leaves.
/// The items are keys; at size 0 a round is the first screen alone.
void Viewer(benchmark::State& state, const platform::program& viewer, std::string_view keys,
            std::string_view file_name, const std::string& file, const platform::arguments& args) {
    std::string script;
    for (std::int64_t i = 0; i < state.range(); ++i) script += keys;
    script += "<Esc><Esc>";
    int exit_code = 0;
    for (auto _ : state) {
        platform::memory_machine pc;
        pc.files.put(std::string(file_name), file);
        pc.user.type(script);
        exit_code = pc.run("viewer", viewer, args);
    }
    report(state, std::ssize(platform::parse_keys(script)), std::to_string(exit_code), "0");
}

void Trace(benchmark::State& state, const platform::program& viewer, std::string_view keys) {
    Viewer(state, viewer, keys, "big.trc", largest_trace(), {"big.trc"});
}

/// Moves the mark over the overview, and the window over the detail view.
constexpr std::string_view trace_keys = "<Right><PgDn><Down> <Left><PgDn> ";

BENCHMARK_CAPTURE(Trace, cga, &klvtree::run_cga, trace_keys)
    ->Arg(0)
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Trace, hercules, &klvtree::run_hercules, trace_keys)
    ->Arg(0)
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

/// The shipped help file, from a topic through its neighbours and the index.
void Help(benchmark::State& state) {
    Viewer(state, klvhelp::run, "<PgDn><Ctrl-PgDn><Right><Enter>", "KLVHELP.CHP",
           test::read_file(test::installed_path("KLVHELP.CHP")), {"Z", "EDITOR"});
}
BENCHMARK(Help)->Arg(0)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvora::bench
