#include "measuring.h"
#include "platform/memory/memory_machine.h"
#include "winlib/window_stack.h"

namespace kelvora::bench {
namespace {

/// Writes lines into a full window, so that each scrolls it. `covered` lays another over it.
void ScrollWindow(benchmark::State& state, bool covered) {
    using namespace winlib;
    platform::memory_machine pc;
    window_stack windows(pc.console);
    const window_number log =
        windows.winopen(platform::whole_screen, "Log", defwflags | WF_SCROLL | WF_CTRL).value();
    if (covered) windows.winopendef({8, 20, 16, 60}, "Notice");

    for (auto _ : state) {
        windows.winputs(log, "The pressure in the boiler is still rising.\r\n",
                        platform::plain_attribute);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ScrollWindow, in_front, false);
BENCHMARK_CAPTURE(ScrollWindow, covered, true);

}  // namespace
}  // namespace kelvora::bench
