/*
 * Runs a table of equation texts through Evaluate and compares the outcomes, then checks what
 * IsTrue logs, how cell texts are joined and how the fraction type reduces. The logging tests open
 * a LogCapture before the first call, because IsTrue returns only a bool and the log alone tells
 * an error from a false equation.
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "board/EquationEvaluator.h"

namespace {

struct Case {
    const char* text;
    EvaluationOutcome outcome;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// it puts the equation in a failure report.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class EquationEvaluatorCases : public testing::TestWithParam<Case> {};

TEST_P(EquationEvaluatorCases, EvaluatesUnderTheUsualPrecedenceWithExactQuotients) {
    EXPECT_EQ(EquationEvaluator::Evaluate(GetParam().text).outcome, GetParam().outcome) << GetParam().text;
}

constexpr auto Holds = EvaluationOutcome::Holds;
constexpr auto Fails = EvaluationOutcome::DoesNotHold;
constexpr auto ByZero = EvaluationOutcome::DivisionByZero;
// Malformed text and overflow share this outcome. Malformed text outranks a division by zero:
// "5/0=" gives this, "5/0=5" gives ByZero.
constexpr auto Error = EvaluationOutcome::Error;

// 7/2 equals neither 3 nor 4, so a quotient that is cut or rounded fails a row. Equal ranks go
// left to right: 24/6/2 is 4/2 = 2, not 24/3 = 8. 3037000499 squared still fits in 64 bits,
// 3037000500 squared does not, so the two rows hold the overflow edge from both sides. In the long
// sums, 4294967296-3292010/4294967296 has a numerator past 64 bits until it is halved to
// 9223372036853129803/2147483648.
INSTANTIATE_TEST_SUITE_P(
    Equations, EquationEvaluatorCases,
    testing::Values(Case{"12/4+3=6", Holds}, Case{"12/5*5=12", Holds}, Case{"7/2=3", Fails}, Case{"7/2=4", Fails},
                    Case{"10-3+2=9", Holds}, Case{"10-3+2=5", Fails}, Case{"24/6/2=2", Holds}, Case{"24/6/2=8", Fails},
                    Case{"2+3*4=14", Holds}, Case{"2+3*4=20", Fails}, Case{"1/3+1/3+1/3=1", Holds},
                    Case{"7/2=14/4", Holds}, Case{"6=6", Holds}, Case{"0*5=0", Holds}, Case{"5-5=0", Holds},
                    Case{"3-5+2=0", Holds}, Case{"007=7", Holds},
                    Case{"3037000499*3037000499=9223372030926249001", Holds},
                    // a division by zero equals no number
                    Case{"0/0=0", ByZero}, Case{"5/0=5", ByZero}, Case{"5/0*0=0", ByZero}, Case{"1=2/0", ByZero},
                    Case{"4/2/0-1=3", ByZero},
                    // not an equation
                    Case{"12*=36", Error}, Case{"", Error}, Case{"=", Error}, Case{"12+3", Error}, Case{"1=1=1", Error},
                    Case{"-1+2=1", Error}, Case{"1+x=2", Error}, Case{"1 + 1=2", Error}, Case{"1:1=1", Error},
                    Case{"5/0=", Error}, Case{"99999999999999999999=1", Error},
                    // every reduced value fits in 64 bits, though the cross products of a sum do not
                    Case{"4294967296-3292010/4294967296=9223372036853129803/2147483648", Holds},
                    Case{"4294967296-3292010/4294967296=9223372036853129804/2147483648", Fails},
                    Case{"4611686018427387904-1/2=9223372036854775807/2", Holds},
                    Case{"1/3-1/3=0", Holds}, Case{"0-9223372036854775807-1+1=0-9223372036854775807", Holds},
                    // overflow is an error, never a wrong answer
                    Case{"3037000500*3037000500=1", Error}, Case{"9223372036854775807+1=0", Error},
                    Case{"1/3037000500/3037000500=0", Error}, Case{"4611686018427387904/3+4611686018427387904/3=1", Error},
                    Case{"9223372036854775807-1/2=1", Error}, Case{"0-9223372036854775807-2=0", Error}));

TEST(EquationEvaluator, AnErrorIsLoggedAtErrorLevelAndCountsAsFalse) {
    LogCapture log;
    EXPECT_FALSE(EquationEvaluator::IsTrue("12*=36"));
    // Fatal on purpose: the lines below index the first entry, which must exist.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Error);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(log.Lines()[0].message.rfind("[Game] ", 0), 0u);
    EXPECT_NE(log.Lines()[0].message.find("12*=36"), std::string::npos);
}

TEST(EquationEvaluator, DivisionByZeroAndFalseEquationsLogNothing) {
    LogCapture log;
    EXPECT_FALSE(EquationEvaluator::IsTrue("0/0=0"));
    EXPECT_FALSE(EquationEvaluator::IsTrue("5/0=5"));
    EXPECT_FALSE(EquationEvaluator::IsTrue("7/2=3"));
    EXPECT_TRUE(EquationEvaluator::IsTrue("12/4+3=6"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(EquationEvaluator, CellTextsJoinWithTheDivisionSignAsSlash) {
    std::string text;
    // The colon has to become a slash here, since Evaluate rejects "1:1=1"; the empty cell adds
    // nothing.
    for (const char* cell : {"12", ":", "4", "+", "3", "", "=", "6"}) EquationEvaluator::AppendCellText(text, cell);
    EXPECT_EQ(text, "12/4+3=6");
}

TEST(Rational, StaysInLowestTermsSoEqualValuesCompareEqual) {
    Rational half = Rational::Of(1) / Rational::Of(2);
    EXPECT_EQ(half + half, Rational::Of(1));
    EXPECT_EQ(Rational::Of(6) / Rational::Of(4), (Rational{3, 2}));
    EXPECT_EQ(Rational::Of(1) - Rational::Of(3), Rational::Of(-2));
    // The two signs must cancel, or -2/-4 and 1/2 would count as different values.
    EXPECT_EQ(Rational::Of(-2) / Rational::Of(-4), half);
    // Overflow shows as an exception at this level and as the Error outcome in the table above.
    EXPECT_THROW(Rational::Of(INT64_MAX) * Rational::Of(2), OverflowError);
}

}  // namespace
