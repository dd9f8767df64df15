// Running a statement again allocates nothing: its words and arithmetic were made once, when the
// rule base was read. This counts the allocations of the whole test program, and compares a loop
// that runs a thousand times with one that runs twice as often.

#include <atomic>
#include <cstdlib>
#include <new>

#include "scenario.h"

namespace {

std::atomic<long> allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* const block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace kelvora::test {
namespace {

/// The allocations of a consultation whose loop runs `rounds` times.
long allocations_of(std::string_view loop, int rounds) {
    headless_engine klv;
    klv.load(base::format(loop, rounds));
    const long before = allocations;
    klv.inference.consult();
    const long after = allocations;
    EXPECT_EQ(klv.values("n"), std::to_string(rounds));
    return after - before;
}

TEST(RepeatedStatements, AllocateNothingEachTime) {
    constexpr std::string_view loops[] = {
        R"(MULTIVALUED: many;
           ACTIONS n = 0 k = 7 name = word many = a many = b FIND sought
           WHILETRUE n < %d AND sought = yes OR many = b THEN
               n = (n + 1)  copy = (n)  other = (@name)  word = plain CF 90  price[k] = (n * 2.5)
               many = b  FIND sought  COUNT many, count  LENGTH name, length
           END;
           RULE r IF n = 0 THEN sought = yes;)",
        "ACTIONS FOR i = 1 TO %d n = (i) square = (i * i) END;",
    };
    for (const std::string_view loop : loops) {
        const long once = allocations_of(loop, 1000);
        const long twice = allocations_of(loop, 2000);
        EXPECT_EQ(twice, once) << loop;
    }
}

}  // namespace
}  // namespace kelvora::test
