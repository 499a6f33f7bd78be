/*
 * Checks how axis ticks are chosen and printed. niceTicks turns a range and limits on the tick
 * count into tick values, their step and a number of decimals; tickLabel then prints a value with
 * that number, so the labels of one axis agree. The tests compare tick values with listed ones,
 * chain both calls to compare finished labels, and end with the arguments that the two functions
 * refuse.
 */
#include <QuorvelPlots/axis_ticks.h>

#include <QuorvelPlots/numeric.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

TEST(NiceTicks, RangesGiveNiceStepsWithinTheRange)
{
    // The finest step that stays within maxTicks wins. For 5855.187 to 5903.0562 and six ticks, a
    // step of 5 would give nine ticks, so the step is 10 with five. The widest range is there
    // because hi - lo overflows a double. A flat range gives one tick with step 0, and so does a
    // span of 1e-7 at 1e6, whose tick lies in the middle.
    const struct {
        const char *name;
        double lo, hi;
        int maxTicks;
        std::vector<double> values;
        double step;
        int decimals;
    } cases[] = {
        {"unit range", 0.0, 1.0, 6, {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}, 0.2, 1},
        {"legend of a thickness map",
         5855.187,
         5903.0562,
         6,
         {5860, 5870, 5880, 5890, 5900},
         10.0,
         0},
        {"step of 2.5 needs a decimal more", 0.0, 1.0, 5, {0.0, 0.25, 0.5, 0.75, 1.0}, 0.25, 2},
        {"step of 2", 0.0, 10.0, 6, {0, 2, 4, 6, 8, 10}, 2.0, 0},
        {"across zero", -3.7, 2.2, 6, {-3, -2, -1, 0, 1, 2}, 1.0, 0},
        {"two ticks", 0.3, 0.7, 2, {0.4, 0.6}, 0.2, 1},
        {"reversed range", 10.0, 0.0, 6, {0, 2, 4, 6, 8, 10}, 2.0, 0},
        {"huge range", 0.0, 3e12, 6, {0, 1e12, 2e12, 3e12}, 1e12, 0},
        {"tiny range", 1e-9, 2e-9, 6, {1e-9, 1.2e-9, 1.4e-9, 1.6e-9, 1.8e-9, 2e-9}, 2e-10, 10},
        {"widest range of doubles", -1.7e308, 1.7e308, 6, {-1e308, 0, 1e308}, 1e308, 0},
        {"many ticks", 0.0, 100.0, 11, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 10.0, 0},
        {"flat range", 5878.23, 5878.23, 6, {5878.23}, 0.0, 2},
        {"flat at zero", 0.0, 0.0, 6, {0.0}, 0.0, 0},
        {"span below the values' resolution", 1e6, 1e6 + 1e-7, 6, {1e6 + 5e-8}, 0.0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks ticks = niceTicks(c.lo, c.hi, c.maxTicks);
        // Fatal on a mismatch, because the loop below indexes both vectors with the expected
        // count.
        ASSERT_EQ(ticks.values.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(ticks.values[i], c.values[i]) << i;
        EXPECT_DOUBLE_EQ(ticks.step, c.step);
        EXPECT_EQ(ticks.decimals, c.decimals);
    }
}

TEST(NiceTicks, EveryLabelOfAnAxisHasTheSameDecimals)
{
    // Two of these ranges cross zero without starting there, so the zero tick must come out as
    // "0.0", without a sign or a rounding remainder.
    const struct {
        double lo, hi;
        std::vector<std::string> labels;
    } cases[] = {
        {5855.187, 5903.0562, {"5860", "5870", "5880", "5890", "5900"}},
        {0.0, 1.0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {-0.1, 0.9, {"0.0", "0.2", "0.4", "0.6", "0.8"}},
        {-0.5, 0.5, {"-0.4", "-0.2", "0.0", "0.2", "0.4"}},
        {12.0, 13.0, {"12.0", "12.2", "12.4", "12.6", "12.8", "13.0"}},
    };
    for (const auto &c : cases) {
        const AxisTicks ticks = niceTicks(c.lo, c.hi);
        std::vector<std::string> labels;
        for (const double v : ticks.values)
            labels.push_back(tickLabel(v, ticks.decimals));
        EXPECT_EQ(labels, c.labels) << c.lo << " .. " << c.hi;
    }
}

TEST(NiceTicks, AMinimumCountTakesTheLargestFinerStepThatGivesIt)
{
    // The minimum wins over the maximum. From 0.31 to 0.52 with at most two ticks the step is 0.1,
    // giving 0.4 and 0.5; three are required, so the step drops to 0.05 and four ticks result,
    // more than maxTicks.
    const struct {
        const char *name;
        double lo, hi;
        int maxTicks, minTicks;
        std::vector<double> values;
        int decimals;
    } cases[] = {
        // Step 2 leaves only 90 within the range.
        {"a lone tick becomes three", 88.4, 91.3, 2, 3, {89, 90, 91}, 0},
        {"two ticks become four", 0.31, 0.52, 2, 3, {0.35, 0.4, 0.45, 0.5}, 2},
        {"enough already", 0.0, 10.0, 6, 3, {0, 2, 4, 6, 8, 10}, 0},
        {"the least count beyond the most", 0.0, 1.0, 2, 5, {0, 0.25, 0.5, 0.75, 1.0}, 2},
        {"tiny values", 88.4e-210, 91.3e-210, 2, 3, {89e-210, 90e-210, 91e-210}, 210},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks ticks = niceTicks(c.lo, c.hi, c.maxTicks, c.minTicks);
        ASSERT_EQ(ticks.values.size(), c.values.size());
        // The tolerance is relative because an absolute one would accept anything for the values
        // near 1e-208. It also means that a tick at 0 must be exact.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(ticks.values[i], c.values[i], std::fabs(c.values[i]) * 1e-12) << i;
        EXPECT_EQ(ticks.decimals, c.decimals);
    }
}

TEST(TickLabel, FixedDecimalsAndNeverMinusZero)
{
    // The sign depends on the rounded text, not on the value: -0.004 with two decimals rounds to
    // zero and loses its minus, while -0.006 becomes -0.01 and keeps it.
    const struct {
        double value;
        int decimals;
        const char *expected;
    } cases[] = {
        {-0.0, 0, "0"},      {-0.0, 2, "0.00"},           {-0.004, 2, "0.00"},
        {-0.4, 0, "0"},      {-0.006, 2, "-0.01"},        {0.1 + 0.2, 1, "0.3"},
        {0.25, 2, "0.25"},   {-3.0, 1, "-3.0"},           {5878.234, 2, "5878.23"},
        {1e6, 0, "1000000"}, {1e-10, 10, "0.0000000001"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tickLabel(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    // The largest double is about 1.8e308, which takes 309 digits before the decimal point.
    EXPECT_EQ(tickLabel(std::numeric_limits<double>::max(), 0).size(), 309u);
}

TEST(NiceTicks, BadArgumentsRaise)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(niceTicks(nan, 1.0), InvalidArgumentError);
    EXPECT_THROW(niceTicks(0.0, inf), InvalidArgumentError);
    EXPECT_THROW(niceTicks(-inf, inf), InvalidArgumentError);
    // One tick is too few for maxTicks, though two are accepted above; minTicks is refused at 0.
    EXPECT_THROW(niceTicks(0.0, 1.0, 1), InvalidArgumentError);
    EXPECT_THROW(niceTicks(0.0, 1.0, 1001), InvalidArgumentError);
    EXPECT_THROW(niceTicks(0.0, 1.0, 6, 0), InvalidArgumentError);
    EXPECT_THROW(niceTicks(0.0, 1.0, 6, 1001), InvalidArgumentError);
    EXPECT_THROW(tickLabel(nan, 1), InvalidArgumentError);
    EXPECT_THROW(tickLabel(inf, 1), InvalidArgumentError);
    EXPECT_THROW(tickLabel(1.0, -1), InvalidArgumentError);
    EXPECT_THROW(tickLabel(1.0, 401), InvalidArgumentError);
}

} // namespace
