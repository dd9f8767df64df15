/*
 * Runs arithmetic expressions through a headless engine and compares the text they leave in a
 * variable. A malformed expression in a rule or in ACTIONS is a fatal error, but not before it
 * runs. Text stored as data gives its result if it is well formed and otherwise stays the text it
 * was.
 */
#include "scenario.h"

namespace kelvora::test {
namespace {

using engine::msg;
using cases = std::initializer_list<std::pair<std::string, std::string>>;

TEST(Arithmetic, GivesSinglePrecisionResultsAsText) {
    // Rounding to single precision happens at each step: 16777216 is 2^24, where adding 1 rounds
    // back to the same number, both times. Division by zero and functions outside their domain
    // count as 0, and a product out of range stops at the largest finite value.
    for (const auto& [text, result] : cases{
             {"(7/2)", "3.500000"},
             {"(6 / 2)", "3"},
             {"(1/0)", "0"},
             {"(-5+2)", "-3"},
             {"(2*(-3))", "-6"},
             {"(0*(-3))", "0"},
             {"(10-2-3)", "5"},
             {"(2+3*4-8/2/2)", "12"},
             {"(2*(3+4))", "14"},
             {"(1e2)", "100"},
             {"(1e-2)", "0.010000"},
             {"(1E+2-1)", "99"},
             {"(3rd+.5)", "3.500000"},
             {"(16777216+1+1)", "16777216"},
             {"(0.1+100)", "100.099998"},
             {"(1e10)", "10000000000"},
             {"(-1e30*1e30)", "-340282346638528859811704183484516925440"},
             {"(SQRT(16)+abs(-3))", "7"},
             {"(2*SQRT(ABS(-9)))", "6"},
             {"(SIN(1))", "0.841471"},
             {"(COS(1))", "0.540302"},
             {"(TAN(1))", "1.557408"},
             {"(ASIN(1))", "1.570796"},
             {"(ACOS(-1))", "3.141593"},
             {"(ATAN(1))", "0.785398"},
             {"(EXP(1))", "2.718282"},
             {"(LOG(10))", "2.302585"},
             {"(LOG(0)+SQRT(-1)+ASIN(2)+1)", "1"},
             {"(price*2+word+missing)", "9"},
             {"(tiny*1e7)", "0"},
         }) {
        headless_engine klv;
        // price counts as its leading number 4.5, and word and missing count as 0, so
        // (price*2+word+missing) is 9. tiny is kept as text with six decimals, so 1e-7 is already
        // 0 when it is multiplied.
        klv.run("ACTIONS price = 4.5kg word = abc tiny = (1e-7) x = " + text + ";");
        EXPECT_EQ(klv.values("x"), result) << text;
    }
}

TEST(Arithmetic, AMalformedExpressionIsFatalOnlyWhenItRuns) {
    const std::pair<std::string, msg> malformed[] = {
        {"(2*-3)", msg::math_right_operand}, {"(2+)", msg::math_right_operand},
        {"(2(3))", msg::math_right_operand}, {"(1+SQRT)", msg::math_right_operand},
        {"(+5)", msg::math_left_operand},    {"(SQRT*2)", msg::math_left_operand},
        {"(())", msg::math_first_operand},   {"((1)(2)(3))", msg::math_operator},
    };
    for (const auto& [text, problem] : malformed) {
        EXPECT_EQ(failure_of("ACTIONS\nx = " + text + ";"), "2: " + message(problem)) << text;
        EXPECT_EQ(failure_of("ACTIONS FIND x; RULE r IF\n\na = " + text + " THEN x = 1;"),
                  "3: " + message(problem));
        EXPECT_EQ(failure_of("RULE unused IF a = 1 THEN x = " + text + ";"), "");
    }
}

TEST(Arithmetic, DataIsEvaluatedOnlyIfItIsSound) {
    // Evaluation that recursed once for each parenthesis could run out of stack at this depth.
    const std::string deep = std::string(100'000, '(') + '1' + std::string(100'000, ')');
    for (const auto& [text, result] :
         cases{{"(2 * known)", "6"}, {"(SQRT (4))", "2"}, {deep, "1"}}) {
        headless_engine klv;
        klv.inference.assignval("known", "3");
        klv.inference.assignval("x", text);
        EXPECT_EQ(klv.values("x"), result);
    }
    // Data must be an expression from end to end: 3rd counts as 3 in a rule, but "(3rd)" stays
    // text here.
    for (const char* text : {"(555) 123-4567", "(deceased)", "(555 1234)", "(3rd)", "(1+2", "(1))",
                             "(", "()", "(2*-3)", "(1) + missing", "(x)"}) {
        headless_engine klv;
        klv.inference.assignval("x", text);
        EXPECT_EQ(klv.values("x"), text);
    }
}

TEST(Arithmetic, ACopiedValueCountsAsData) {
    // In the second case b becomes 4+1 = 5, while a keeps the text "(n+1)" that was given as its
    // answer.
    expect_facts(
        {{"ACTIONS FIND a b = (a);", "a = (none); b = (none)", {{"a", {"(none)"}}}},
         {"ACTIONS FIND a n = 4 b = (a);", "a = (n+1); b = 5; n = 4", {{"a", {"(n+1)"}}}}});
}

}  // namespace
}  // namespace kelvora::test
