#include <string>

#include "base/format.h"
#include "measuring.h"
#include "shell/klv_rig.h"

namespace kelvora::bench {
namespace {

/// Runs a panel whose loop gives `v` a new value each round, so that its display object is drawn
/// again each time. A declaration on another variable measures the loop alone.
void RedrawOneObject(benchmark::State& state, std::string_view declaration) {
    constexpr std::string_view panel = R"(AUTORUN; %s
        ACTIONS GMODE 16 n = 0 WHILETRUE n < %d THEN n = (n + 1) v = (50 + 49 * SIN(n / 7)) END;)";
    test::klv_rig klv(base::format(panel, declaration, state.range()));
    int exit_code = 0;
    for (auto _ : state) exit_code = klv.run();
    report(state, state.range(), std::to_string(exit_code), "0");
}
BENCHMARK_CAPTURE(RedrawOneObject, none, "HGAUGE other: 20, 20, 0, 100;")
    ->Apply(at_sizes_from<10000>);
BENCHMARK_CAPTURE(RedrawOneObject, hgauge, "HGAUGE v: 20, 20, 0, 100;")
    ->Apply(at_sizes_from<10000>);
BENCHMARK_CAPTURE(RedrawOneObject, vgauge, "VGAUGE v: 20, 20, 0, 100;")
    ->Apply(at_sizes_from<10000>);
BENCHMARK_CAPTURE(RedrawOneObject, meter, "METER v: 20, 20, 0, 100;")->Apply(at_sizes_from<10000>);
BENCHMARK_CAPTURE(RedrawOneObject, track, "TRACK v: 20, 20, 0, 100;")->Apply(at_sizes_from<10000>);

}  // namespace
}  // namespace kelvora::bench
