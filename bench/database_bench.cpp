#include <string>
#include <vector>

#include "base/format.h"
#include "data/data_file_session.h"
#include "measuring.h"
#include "support/data_fixtures.h"

namespace kelvora::bench {
namespace {

/// The records hold the stocks 1, 2, 3 and so on.
std::string stock_list(std::int64_t count) {
    std::vector<std::string> records;
    for (int n = 1; n <= count; ++n) records.push_back(base::format(" item%-16d%8d", n, n));
    return test::dbf_file({{"NAME", 'C', 20}, {"STOCK", 'N', 8}}, records);
}

/// The actions must end with the last record's name in `found`.
void scan(benchmark::State& state, const std::string& actions) {
    data::data_file_session klv;
    klv.files.put("items.dbf", stock_list(state.range()));
    for (auto _ : state) klv.run(actions);
    report(state, state.range(), klv.values("found"), base::format("item%d", state.range()));
}

void ScanForTheLastRecord(benchmark::State& state) {
    scan(state, base::format("wanted = %d DBGET wanted = stock, items, ALL found = (name)",
                             state.range()));
}
BENCHMARK(ScanForTheLastRecord)->Apply(at_sizes_from<25000>);

void ScanEveryRecord(benchmark::State& state) {
    scan(state, "DBGET ANY, items, ALL LOOPKNOWN name found = (name) DBGET ANY, items, ALL END");
}
BENCHMARK(ScanEveryRecord)->Apply(at_sizes_from<25000>);

/// Every name differs. Once the set of names seen outgrows the cache, its look-ups cost more, and
/// the rate at the larger size falls by about a half; a search through the list would quarter it.
void CollectDistinctValues(benchmark::State& state) {
    data::data_file_session klv;
    klv.files.put("items.dbf", stock_list(state.range()));
    for (auto _ : state) klv.run("DBCHOICES names, ANY, items, name");
    report(state, state.range(), klv.values("choice_count"), std::to_string(state.range()));
}
BENCHMARK(CollectDistinctValues)->Apply(at_sizes_from<25000>);

}  // namespace
}  // namespace kelvora::bench
