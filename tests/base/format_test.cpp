/*
 * Checks format and scan, which work like printf and scanf but compare a pattern with the
 * arguments really given. Where the two do not fit, the result has to be plain text or a lower
 * count of fields, with no value of a wrong type read or stored.
 */
#include "base/format.h"

#include <gtest/gtest.h>

namespace kelvora::base {
namespace {

TEST(Format, WritesEveryConversion) {
    EXPECT_EQ(format("%s = %s CF %d", "size", std::string("big"), 80), "size = big CF 80");
    EXPECT_EQ(format("[%5s|%-5s|%.2s]", "ab", "ab", "abcd"), "[   ab|ab   |ab]");
    // A sign counts towards the width but not towards the precision, so both %04d and %.3d turn -7
    // into -007.
    EXPECT_EQ(format("[%4d|%-4d|%04d|%+d|%.3d|%ld]", 7, 7, -7, 7, -7, 5'000'000'000),
              "[   7|7   |-007|+7|-007|5000000000]");
    EXPECT_EQ(format("%f %8.2f %.0f %.1e %g", 0.5F, 3.14159, 2.7, 1234.0, 0.25),
              "0.500000     3.14 3 1.2e+03 0.25");
    EXPECT_EQ(format("%c%c %x 100%%", 'a', 66, 255), "aB ff 100%");
}

TEST(Format, SurvivesAPatternThatDoesNotFitItsArguments) {
    EXPECT_EQ(format("%n%s", "kept"), "%nkept");
    EXPECT_EQ(format("%s and %s", "one"), "one and %s");
    EXPECT_EQ(format("none", 1, "two"), "none");
    EXPECT_EQ(format("%d %s %f", "text", 42, 3), "text 42 3.000000");
    // A conversion that is not understood, or a lone % at the end, is copied as it stands.
    EXPECT_EQ(format("%*d %q 5%", 1), "%*d %q 5%");
    EXPECT_LE(format("%99999999999d%.99999999999f", 1, 1.0).size(), 3000U);
}

TEST(Scan, ReadsFieldsUntilTheFirstMismatch) {
    std::string name;
    std::string value;
    std::int64_t certainty = 0;
    EXPECT_EQ(scan(" size  =\tbig CF 80\n", "%s %*s %s CF %d", name, value, certainty), 3);
    EXPECT_EQ(name + value + std::to_string(certainty), "sizebig80");

    EXPECT_EQ(scan("a b XX 80", "%s %s CF %d", name, value, certainty), 2);
    EXPECT_EQ(scan("a b CF high", "%s %s CF %d", name, value, certainty), 2);
    EXPECT_EQ(scan("", "%s", name), 0);
}

TEST(Scan, NeverStoresThroughAWrongOrMissingTarget) {
    std::string word;
    std::int64_t number = 0;
    EXPECT_EQ(scan("12 ab", "%d %s", word, number), 0);
    // %n stores nothing and ends the scan, so number still holds its first 0 at the last check.
    EXPECT_EQ(scan("ab 12", "%s %n", word, number), 1);
    EXPECT_EQ(scan("ab cd ef", "%s %s %s", word), 1);
    EXPECT_EQ(number, 0);
}

}  // namespace
}  // namespace kelvora::base
