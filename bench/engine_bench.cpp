/*
 * Times the loading and consulting of generated rule bases whose answer is known beforehand. Each
 * benchmark builds its text once, outside the timed loop, and hands it to one of two drivers: one
 * times loading alone, the other loads once and then times repeated consultations. The consulting
 * driver compares the goal's final value with an expected string, so a rule base and the string
 * passed beside it must change together. The loading driver checks no result.
 */
#include <string>

#include "base/format.h"
#include "measuring.h"
#include "support/headless_engine.h"

namespace kelvora::bench {
namespace {

using base::format;

/// Rules of three premises for one goal. Only the last holds, and concludes `kind = last`.
std::string flat_rules(std::int64_t count) {
    std::string text = "ACTIONS a = yes b = yes c = yes FIND kind;\n";
    // Stops one short of the count, because the rule added after the loop makes it up.
    for (int n = 1; n < count; ++n) {
        // Rule 123 tests b = v23 and c = v2: its first premise holds, and its second fails against
        // b = yes.
        text += format("RULE r%d IF a = yes AND b = v%d AND c = v%d THEN kind = k%d;\n", n, n % 50,
                       n / 50, n);
    }
    return text + "RULE final IF a = yes AND b = yes AND c = yes THEN kind = last;\n";
}

/// Rules that each need two more conclusions, down to given facts. They prove `g1 = yes`.
std::string proof_tree(std::int64_t count) {
    std::string text = "ACTIONS\n";
    // With a count of 3 the facts are g4 to g7; rule 2 makes g2 from g4 and g5, rule 3 makes g3
    // from g6 and g7, and rule 1 joins them into g1.
    for (std::int64_t n = count + 1; n <= 2 * count + 1; ++n) text += format("g%d = yes\n", n);
    text += "FIND g1;\n";
    for (int n = 1; n <= count; ++n) {
        text +=
            format("RULE r%d IF g%d = yes AND g%d = yes THEN g%d = yes;\n", n, 2 * n, 2 * n + 1, n);
    }
    return text;
}

/// Measures consultations from a fresh start, without the loading. `goal` must get `expected`.
void consult(benchmark::State& state, const std::string& rule_base, std::string_view goal,
             const std::string& expected) {
    test::headless_engine klv;
    klv.load(rule_base);
    for (auto _ : state) {
        // Runs inside the loop, so its cost counts towards the rate.
        klv.kb.variables.freetreevals();
        klv.inference.consult();
    }
    report(state, state.range(), klv.values(goal), expected);
}

void load(benchmark::State& state, const std::string& rule_base) {
    // A new engine for each round, so building and destroying it is timed too.
    for (auto _ : state) test::headless_engine().load(rule_base);
    state.SetItemsProcessed(state.iterations() * state.range());
}

void LoadFlatRules(benchmark::State& state) {
    load(state, flat_rules(state.range()));
}
BENCHMARK(LoadFlatRules)->Apply(at_sizes_from<5000>);

void LoadProofTree(benchmark::State& state) {
    load(state, proof_tree(state.range()));
}
BENCHMARK(LoadProofTree)->Apply(at_sizes_from<5000>);

void ChainThroughFlatRules(benchmark::State& state) {
    consult(state, flat_rules(state.range()), "kind", "last");
}
BENCHMARK(ChainThroughFlatRules)->Apply(at_sizes_from<5000>);

void ChainThroughProofTree(benchmark::State& state) {
    consult(state, proof_tree(state.range()), "g1", "yes");
}
BENCHMARK(ChainThroughProofTree)->Apply(at_sizes_from<5000>);

void ChainForwardByWhenever(benchmark::State& state) {
    // The rule must fire once for each value that level takes, 1 up to the size, so a missed or
    // doubled firing shows as a wrong count in seen.
    constexpr std::string_view readings = R"(
        ACTIONS seen = 0 level = 0 WHILETRUE level < %d THEN level = (level + 1) END;
        WHENEVER watch IF level > 0 THEN seen = (seen + 1);)";
    consult(state, format(readings, state.range()), "seen", std::to_string(state.range()));
}
BENCHMARK(ChainForwardByWhenever)->Apply(at_sizes_from<25000>);

void Arithmetic(benchmark::State& state) {
    // Both roots are taken of the same number, as the square of ABS(wave) is that of wave, so
    // unity comes to 1 whatever the sine gives.
    constexpr std::string_view sums = R"(
        ACTIONS n = 0 WHILETRUE n < %d THEN
            n = (n + 1)
            wave = (SIN(n / 7) * 2.5)
            unity = (SQRT(wave * wave + 1) / SQRT(1 + ABS(wave) * ABS(wave)))
        END;)";
    consult(state, format(sums, state.range()), "unity", "1");
}
BENCHMARK(Arithmetic)->Arg(25000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvora::bench
