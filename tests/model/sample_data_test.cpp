/*
 * Holds the built-in sample wafer to known coordinates and statistics, and statisticsOf() to its
 * results where a percentage cannot be formed. The sample arrays count from 1 and pass through
 * FillWaferData() into a wafer, from which statisticsOf() reads; the last test sets the wafer's
 * fields by hand without loading sites.
 */
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_statistics.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace quorvel;

namespace {

TEST(SampleData, SitesLieOnFiveRingsStartingAtTheBottom)
{
    const SiteArrays s = sampleWaferData();
    ASSERT_EQ(s.x.lowerBound(), 1);
    ASSERT_EQ(s.z.upperBound(), 121);
    EXPECT_EQ(s.x[1], 0.0f);
    EXPECT_EQ(s.y[1], 0.0f);
    // The rings hold 8, 16, 24, 32 and 40 sites after the centre, so they start at sites 2, 10,
    // 26, 50 and 82 and end at 121. Site 3 is 45 degrees on from the bottom: 19 / √2 = 13.435.
    const struct {
        std::int32_t site;
        float x, y;
    } cases[] = {
        {2, 0.0f, -19.0f},           {4, 19.0f, 0.0f},   {6, 0.0f, 19.0f},
        {8, -19.0f, 0.0f},           {10, 0.0f, -38.0f}, {26, 0.0f, -57.0f},
        {50, 0.0f, -76.0f},          {82, 0.0f, -95.0f}, {3, 13.435f, -13.435f},
        {121, -14.8613f, -93.8301f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.site);
        EXPECT_NEAR(s.x[c.site], c.x, 0.001f);
        EXPECT_NEAR(s.y[c.site], c.y, 0.001f);
    }
    EXPECT_EQ(s.z[91], 84.62f);
    EXPECT_EQ(s.z[6], 95.87f);
}

TEST(SampleData, LoadsWithTheKnownStatistics)
{
    wafer w;
    w.WafDiam = 200.0f;
    w.WaferOrigRad = 100.0f;
    w.test_diam = 194.0f;
    const SiteArrays s = sampleWaferData();
    ASSERT_EQ(FillWaferData(FlagFalse, w, s.x, s.y, s.z), LoadOk);
    EXPECT_EQ(w.GetNop(), 121.0f);

    const WaferStatistics stats = statisticsOf(w);
    EXPECT_EQ(FormatLbl(stats.mean), "89.6314");
    EXPECT_EQ(FormatLbl(stats.maximum), "95.87");
    EXPECT_EQ(FormatLbl(stats.minimum), "84.62");
    EXPECT_EQ(FormatLbl(stats.stdDev), "2.1022");
    EXPECT_EQ(FormatLbl(stats.stdDevPercent), "2.3453");
    EXPECT_EQ(FormatLbl(stats.range), "11.25");
    // 100 × 11.25 / (95.87 + 84.62) = 6.233: the range over the sum of the extremes.
    EXPECT_EQ(FormatLbl(stats.hiLo), "6.233");
}

TEST(WaferStatistics, PercentagesAreZeroWhereTheirDivisorIs)
{
    wafer w;
    // A negative mean also gives 0 percent, not -33.3. The extremes 5 and -5 add up to 0, so hiLo
    // is 0 while the range is still 10.
    w.mean = -3.0;
    w.StdDev = 1.0;
    w.maxi = 5.0f;
    w.mini = -5.0f;
    const WaferStatistics s = statisticsOf(w);
    EXPECT_EQ(s.stdDevPercent, 0.0f);
    EXPECT_EQ(s.hiLo, 0.0f);
    EXPECT_EQ(s.range, 10.0f);
    w.maximal = 100.0f; // plot limits do not enter the statistics
    EXPECT_EQ(statisticsOf(w).maximum, 5.0f);
}

} // namespace
