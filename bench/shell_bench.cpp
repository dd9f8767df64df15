#include <string>

#include "base/format.h"
#include "measuring.h"
#include "shell/klv_rig.h"

namespace kelvora::bench {
namespace {

/// Rules for one goal, of which none holds, so that every one is tried and shown.
std::string unanswerable_rules(std::int64_t count) {
    std::string text = "AUTORUN; ACTIONS a = 0 FIND goal PRINT \"tried\";\n";
    for (int n = 1; n <= count; ++n) {
        text += base::format("RULE r%d IF a = %d THEN goal = g%d;\n", n, n, n);
    }
    return text;
}

/// A whole run of klv, loading included, with the rules and results windows scrolling for every
/// rule tried and every value stored.
void ConsultWithTheWindowsShowing(benchmark::State& state) {
    test::klv_rig klv(unanswerable_rules(state.range()));
    for (auto _ : state) {
        if (klv.run() != 0) state.SkipWithError(klv.err.str().c_str());
    }
    const bool finished = klv.printed().ends_with("tried\r\n");
    report(state, state.range(), finished ? "tried" : klv.printed(), "tried");
}
BENCHMARK(ConsultWithTheWindowsShowing)->Apply(at_sizes_from<5000>);

}  // namespace
}  // namespace kelvora::bench
