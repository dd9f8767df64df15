/*
 * Checks how numbers are read from text, narrowed to other types and stored as bytes, above all
 * for input that is malformed, too large or too short.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/bytes.h"

namespace kelvora::base {
namespace {

TEST(Numbers, AreReadFromTheStartOfAText) {
    struct example {
        std::string_view text;
        std::int64_t integer;
        double real;
        bool wholly_a_number;
    };
    for (const example& e : std::initializer_list<example>{
             {" -12 ", -12, -12, true},
             {"+70000.5", 70000, 70000.5, true},
             {".5e1", 0, 5, true},
             {"1e", 1, 1, false},
             {"555-1234", 555, 555, false},
             {"--1", 0, 0, false},
             {".", 0, 0, false},
             {"inf", 0, 0, false},
             {"0x10", 0, 0, false},
             {"", 0, 0, false},
             {"1e-999", 1, 0, true},
             {"-1e999", -1, -HUGE_VAL, true},
             {"99999999999999999999", INT64_MAX, 1e20, true},
         }) {
        SCOPED_TRACE(e.text);
        // The two readers take what number they find at the start, or 0, while parse_real refuses
        // a text with anything but blanks left over: 1e reads as 1 but is not wholly a number.
        // read_integer stops before an exponent, so 1e-999 gives 1.
        EXPECT_EQ(read_integer(e.text), e.integer);
        EXPECT_EQ(read_real(e.text), e.real);
        EXPECT_EQ(parse_real(e.text).has_value(), e.wholly_a_number);
    }
}

TEST(Numbers, NarrowToTheNearestValueThatFits) {
    EXPECT_EQ(saturate<std::int16_t>(70000), 32767);
    EXPECT_EQ(truncate<int>(-2.9), -2);
    EXPECT_EQ(truncate<int>(-1e30), INT32_MIN);
    EXPECT_EQ(truncate<std::int64_t>(HUGE_VAL), INT64_MAX);
    EXPECT_EQ(truncate<int>(std::nan("")), 0);
}

TEST(Bytes, AreLittleEndianAndNeverReadPastTheEnd) {
    EXPECT_EQ(le_bytes<std::uint32_t>(0x04030201), "\x01\x02\x03\x04");
    EXPECT_EQ(load_le<std::int16_t>("x\xFE\xFF", 1), -2);
    EXPECT_EQ(load_le<double>(le_bytes<double>(19.99)), 19.99);
    // One byte is left after offset 1, and the three missing ones count as 0.
    EXPECT_EQ(load_le<std::uint32_t>("x\x07", 1), 7U);
}

}  // namespace
}  // namespace kelvora::base
