#include <string>
#include <string_view>

#include "klve/klve.h"
#include "measuring.h"
#include "platform/memory/memory_machine.h"

namespace kelvora::bench {
namespace {

std::string repeated(std::string_view text, std::int64_t times) {
    std::string all;
    for (; times > 0; --times) all += text;
    return all;
}

/// A whole session: opens a file of as many lines as the size says, types `keys` as many times,
/// and saves. The items are keys. The larger size is near the most that the editor holds.
void EditorKeys(benchmark::State& state, std::string_view keys) {
    const std::string file =
        repeated("RULE soft_tyre IF tyre = soft THEN repair = patch;\r\n", state.range());
    const std::string script = repeated(keys, state.range()) + "<Alt-F6>y";
    int exit_code = 0;
    for (auto _ : state) {
        platform::memory_machine pc;
        pc.files.put("doc.kbs", file);
        pc.user.type(script);
        exit_code = pc.run("klve", klve::run, {"doc.kbs"});
    }
    report(state, std::ssize(platform::parse_keys(script)), std::to_string(exit_code), "0");
}
BENCHMARK_CAPTURE(EditorKeys, moving, "<End><Home><Down>")->Apply(at_sizes_from<500>);
BENCHMARK_CAPTURE(EditorKeys, typing, "a new line<Enter>")->Apply(at_sizes_from<500>);
BENCHMARK_CAPTURE(EditorKeys, deleting, "<Del><Del><Down>")->Apply(at_sizes_from<500>);

}  // namespace
}  // namespace kelvora::bench
