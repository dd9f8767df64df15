#pragma once

// Every benchmark reports items per second. One that runs at two sizes, the second four times the
// first, should show about the same rate at both: a rate that falls betrays quadratic work.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace kelvora::bench {

/// For `BENCHMARK(Name)->Apply(at_sizes_from<1000>)`.
template <std::int64_t Size>
void at_sizes_from(benchmark::internal::Benchmark* measured) {
    measured->Arg(Size)->Arg(4 * Size)->Unit(benchmark::kMillisecond);
}

/// Reports the rate of `items` a round, unless the work came out wrong: that has no speed.
inline void report(benchmark::State& state, std::int64_t items, const std::string& result,
                   const std::string& expected) {
    state.SetItemsProcessed(state.iterations() * items);
    if (result != expected) state.SkipWithError(("wrong result: " + result).c_str());
}

}  // namespace kelvora::bench
