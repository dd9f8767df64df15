/*
 * Checks rulecf, which computes a rule's certainty from its table of premise groups, against a
 * slow reference that walks through the combinations. A combination takes one alternative from
 * each group and counts with its smallest certainty; combinecf then merges the combinations one
 * after another.
 */
#include "engine/certainty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace kelvora::engine {
namespace {

using groups = std::vector<std::vector<int>>;

int cf_of(const groups& rule) {
    std::vector<int> table;
    for (const auto& group : rule) {
        table.insert(table.end(), group.begin(), group.end());
        table.push_back(end_of_group);
    }
    return rulecf(table);
}

int cf_by_enumeration(const groups& rule) {
    std::size_t combinations = 1;
    for (const auto& group : rule) combinations *= group.size();

    int result = 0;
    for (std::size_t number = 0; number < combinations; ++number) {
        int smallest = certain;
        // The number is read as digits, one for each group with the group's size as the base: with
        // sizes 2 and 3, number 5 picks index 1 and then index 2.
        std::size_t digits = number;
        for (const auto& group : rule) {
            smallest = std::min(smallest, group[digits % group.size()]);
            digits /= group.size();
        }
        result = combinecf(result, smallest);
    }
    return result;
}

TEST(RuleCertainty, AgreesWithEnumeratingEveryCombination) {
    std::mt19937 random(1);
    const auto up_to = [&](unsigned most) { return static_cast<int>(random() % (most + 1)); };
    for (int round = 0; round < 3000; ++round) {
        // Small certainties are the hard case: most combinations then change nothing.
        const unsigned highest = round % 3 == 0 ? 100 : round % 3 == 1 ? 25 : 5;
        groups rule(1 + up_to(4));
        for (auto& group : rule) {
            group.resize(1 + up_to(4));
            std::ranges::generate(group, [&] { return up_to(highest); });
        }
        ASSERT_EQ(cf_of(rule), cf_by_enumeration(rule)) << testing::PrintToString(rule);
    }
}

TEST(RuleCertainty, AnswersForMoreCombinationsThanCouldBeCounted) {
    // 25 groups of 25 make 25^25 combinations, more than 64 bits can count. One of them takes 70
    // from every group; the others contain a 0 and add nothing.
    std::vector<int> last_holds(25, 0);
    last_holds.back() = 70;
    EXPECT_EQ(cf_of(groups(25, last_holds)), 70);
    // 2 stops raising the result once less than 50 is left.
    EXPECT_EQ(cf_of(groups(25, std::vector<int>(25, 2))), 51);
}

}  // namespace
}  // namespace kelvora::engine
