/*
 * Checks the numeric conversions and the division that raise typed errors instead of returning an
 * unusable result.
 */
#include <QuorvelPlots/numeric.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Ties go to the even neighbour, so 0.5 and 2.5 give 0 and 2, unlike formatNumber, which rounds
// halves away from zero.
TEST(IntegerConversion, RoundsHalvesToEven)
{
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},     {2.5, 2},     {-0.5, 0},      {-1.5, -2},
        {-2.5, -2}, {0.49999, 0}, {2.50001, 3}, {-2.50001, -3}, {1e9 + 0.5, 1000000000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(toInt32(c.in), c.out);
    }
}

// The range applies to the rounded result: 32767.4 becomes 32767 and fits, while 32767.5 ties to
// 32768 and raises the error.
TEST(IntegerConversion, RaisesOverflowOutsideTheRange)
{
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768.5), -32768); // the half goes to the even -32768
    for (const double v : {32767.5, -32769.0, 1e300, nan, inf, -inf}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(toInt16(v), OverflowError);
    }
    EXPECT_EQ(toInt32(2147483647.0), 2147483647);
    for (const double v : {2147483647.5, -2147483649.0, nan, inf})
        EXPECT_THROW(toInt32(v), OverflowError);
}

// Only finite values can overflow; NaN and infinity pass through unchanged.
TEST(SingleConversion, RaisesOverflowForFiniteValuesBeyondTheLargestSingle)
{
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_THROW(toSingle(1e39), OverflowError);
    EXPECT_THROW(toSingle(-1e39), OverflowError);
    EXPECT_TRUE(std::isnan(toSingle(nan)));
    EXPECT_EQ(toSingle(inf), std::numeric_limits<float>::infinity());
}

// Negative zero compares equal to zero, so it is refused as a divisor too, even for 0 / 0.
TEST(CheckedDivide, RaisesDivisionByZero)
{
    EXPECT_DOUBLE_EQ(checkedDivide(1.0, 4.0), 0.25);
    EXPECT_THROW(checkedDivide(1.0, 0.0), DivisionByZeroError);
    EXPECT_THROW(checkedDivide(0.0, -0.0), DivisionByZeroError);
}

TEST(Errors, ShareOneBaseClass)
{
    EXPECT_THROW(toInt16(1e6), QuorvelError);
    EXPECT_THROW(checkedDivide(1.0, 0.0), QuorvelError);
}

} // namespace
