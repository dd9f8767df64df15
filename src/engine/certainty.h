#pragma once

// Certainty factors (CF) are whole numbers from 0, "does not hold", to 100.

#include <span>

namespace kelvora::engine {

inline constexpr int certain = 100;

constexpr bool is_cf(long long number) {
    return number >= 0 && number <= certain;
}

/// The certainty that two independent pieces of evidence give together.
constexpr int combinecf(int a, int b) {
    return (certain * b + (certain - b) * a) / certain;
}

/// In a premise table, follows the CFs of the alternatives of each OR group.
inline constexpr int end_of_group = -1;

/// The CF of a rule: `combinecf` over every way of choosing one alternative from each group, the
/// first group changing fastest, of the smallest CF chosen. No groups give 100. The cost does not
/// grow with the number of ways.
int rulecf(std::span<const int> premise_table);

}  // namespace kelvora::engine
