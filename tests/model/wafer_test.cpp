/*
 * Checks how a wafer stores sites, derives statistics from them and builds its neighbour index.
 * SetNop() fixes the number of sites, and SetGridValue() then fills them in order from a store
 * position that the wafer keeps. After loadSites() the statistics and, from ten sites on, the
 * index are in place; the plot limits start at the data's extremes and can then be changed
 * separately.
 */
#include "support/wafer_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

TEST(WaferDefaults, ColorsFlagsAndGeometry)
{
    const wafer w;
    EXPECT_EQ(w.col1, 0x000080);
    EXPECT_EQ(w.col3, 0x00FFFF);
    EXPECT_EQ(w.col8, 0xFF0000);
    EXPECT_EQ(w.col10, 0x800080);
    EXPECT_EQ(w.ColS1, 0x000080);
    EXPECT_EQ(w.ColS2, 0x008000);
    EXPECT_EQ(w.ColS3, 0x800000);
    EXPECT_EQ(w.changeResx, FlagTrue);
    EXPECT_EQ(w.FW_NUll, FlagFalse);
    EXPECT_EQ(w.WafDiam, 0.0f);
    EXPECT_EQ(w.test_diam, 0.0f);
    EXPECT_EQ(w.GetNop(), 0.0f);
    EXPECT_TRUE(w.Meas_unit.empty());
}

TEST(WaferSites, NearZeroValuesAreStoredAsZeroAndFlagged)
{
    // The threshold lies between 1e-16 and 1e-14 in size. A tiny negative value loses its sign and
    // sets only the zero flag. Each row takes a new wafer, so flags from an earlier row cannot
    // show.
    const struct {
        float in;
        float stored;
        Flag zero;
        Flag negative;
    } cases[] = {
        {1e-16f, 0.0f, FlagTrue, FlagFalse},     {-1e-16f, 0.0f, FlagTrue, FlagFalse},
        {0.0f, 0.0f, FlagTrue, FlagFalse},       {1e-14f, 1e-14f, FlagFalse, FlagFalse},
        {-1e-14f, -1e-14f, FlagFalse, FlagTrue}, {-3.0f, -3.0f, FlagFalse, FlagTrue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        wafer w = makeWafer();
        // The count comes first, because a store beyond the count is ignored.
        w.SetNop(1);
        w.SetGridValue(1.0f, 2.0f, c.in);
        float x = 0.0f;
        float y = 0.0f;
        EXPECT_EQ(w.GetGridValue(1, x, y), c.stored);
        EXPECT_EQ(x, 1.0f);
        EXPECT_EQ(y, 2.0f);
        EXPECT_EQ(w.FW_NUll, c.zero);
        EXPECT_EQ(w.FW_Negativ, c.negative);
    }
}

TEST(WaferSites, StoreInOrderAndIgnoreSitesBeyondTheCount)
{
    wafer w = makeWafer();
    w.SetNop(2);
    // Starting at 9 shows that the call really writes the coordinates.
    float x = 9.0f;
    float y = 9.0f;
    EXPECT_EQ(w.GetGridValue(2, x, y), 0.0f) << "sites not yet stored read as (0, 0) with 0";
    EXPECT_EQ(x, 0.0f);
    w.SetGridValue(1, 1, 10);
    w.SetGridValue(2, 2, 20);
    w.SetGridValue(3, 3, 30); // ignored
    EXPECT_EQ(w.GetNop(), 2.0f);
    EXPECT_EQ(w.GetGridValue(2, x, y), 20.0f);
    EXPECT_THROW(w.GetGridValue(3, x, y), SubscriptError);
    EXPECT_THROW(w.GetGridValue(0, x, y), SubscriptError);
}

TEST(WaferSites, OverwriteStoresDirectly)
{
    wafer w = makeWafer();
    w.SetNop(2);
    // The near-zero rule applies on this path too: the value is stored as 0 and the flag is set.
    w.OverwriteGridValue(2, 5, 6, -1e-16f);
    float x = 0.0f;
    float y = 0.0f;
    EXPECT_EQ(w.GetGridValue(2, x, y), 0.0f);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(w.FW_NUll, FlagTrue);
    w.SetGridValue(7, 7, 7); // the store position did not move: site 1
    EXPECT_EQ(w.GetGridValue(1, x, y), 7.0f);
    // The two direct stores differ beyond the count: OverwriteGridValue() throws, while
    // SetGridValueD() returns without a change.
    EXPECT_THROW(w.OverwriteGridValue(3, 0, 0, 0), SubscriptError);
    EXPECT_NO_THROW(w.SetGridValueD(3, 0, 0, 0)); // beyond the count: nothing happens
    w.SetGridValueD(1, 1, 1, 4);
    EXPECT_EQ(w.GetGridValue(1, x, y), 4.0f);
}

TEST(WaferSites, SiteCountOutsideOneTo32767IsRejectedWithoutChange)
{
    wafer w = makeWafer();
    loadSites(w, valued({1, 2, 3}));
    // The count arrives as a float but must be a whole number that fits 16 signed bits. 0.4 is
    // refused in the same way as 0, and a value that is not a number is reported as an overflow.
    EXPECT_THROW(w.SetNop(0), InvalidArgumentError);
    EXPECT_THROW(w.SetNop(0.4f), InvalidArgumentError);
    EXPECT_THROW(w.SetNop(32768), OverflowError);
    EXPECT_THROW(w.SetNop(std::nanf("")), OverflowError);
    EXPECT_EQ(w.GetNop(), 3.0f);
    EXPECT_NO_THROW(w.SetNop(32767));
}

TEST(WaferStatistics, MaxMinTable)
{
    // For 2 and 4: stdDev = √((1 + 1) / (2 - 1)) = 1.414 and hiLo = 100 × 2 / (4 + 2) = 33.33.
    // hiLo is 0 where the extremes add up to 0. Low is the minimum, but when all values are equal
    // it drops by a tenth of their size and 0.001 more: 5 gives 4.499, -5 gives -5.501.
    const struct {
        const char *name;
        std::vector<Site> sites;
        double mean, stdDev;
        float range, hiLo, low;
    } cases[] = {
        {"two values", valued({2, 4}), 3.0, 1.414213562, 2.0f, 33.333332f, 2.0f},
        {"all 5", valued({5, 5, 5}), 5.0, 0.0, 0.0f, 0.0f, 4.499f},
        {"all -5", valued({-5, -5}), -5.0, 0.0, 0.0f, 0.0f, -5.501f},
        {"all 0", valued({0, 0}), 0.0, 0.0, 0.0f, 0.0f, -0.001f},
        {"sum of extremes 0", valued({-1, 1}), 0.0, 1.414213562, 2.0f, 0.0f, -1.0f},
        {"one site", valued({7}), 7.0, 0.0, 0.0f, 0.0f, 6.299f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer();
        loadSites(w, c.sites);
        EXPECT_NEAR(w.mean, c.mean, 1e-9);
        EXPECT_NEAR(w.StdDev, c.stdDev, 1e-6);
        EXPECT_FLOAT_EQ(w.range, c.range);
        EXPECT_FLOAT_EQ(w.HiLo, c.hiLo);
        EXPECT_FLOAT_EQ(w.Low, c.low);
        EXPECT_EQ(w.maximal, w.maxi);
        EXPECT_EQ(w.minimal, w.mini);
    }
}

TEST(WaferStatistics, SumIsAccumulatedInSinglePrecision)
{
    // 2^24 + 1 is not a single: a single-precision running sum loses the 1.
    wafer w = makeWafer();
    // 16777216 + 1 rounds back to 16777216 as a float, so the mean is 8388608 instead of
    // 8388608.5.
    loadSites(w, valued({16777216.0f, 1.0f}));
    EXPECT_EQ(w.Summe_Value, 16777216.0f);
    EXPECT_EQ(w.mean, 8388608.0);
}

TEST(WaferStatistics, PlotLimitsChangeOnlyTheLimitsAndWhatDerivesFromThem)
{
    wafer w = makeWafer();
    loadSites(w, valued({2, 4}));
    // The maximum comes first. hiLo follows the new limits, 100 × 10 / (10 + 0) = 100, while maxi,
    // mini and mean still describe the sites.
    w.setMaximalMinial(10, 0);
    EXPECT_EQ(w.maximal, 10.0f);
    EXPECT_EQ(w.minimal, 0.0f);
    EXPECT_EQ(w.range, 10.0f);
    EXPECT_EQ(w.HiLo, 100.0f);
    EXPECT_EQ(w.Low, 0.0f);
    EXPECT_EQ(w.maxi, 4.0f);
    EXPECT_EQ(w.mini, 2.0f);
    EXPECT_EQ(w.mean, 3.0);
    // Equal limits lower Low as equal data does: 3 - 0.3 - 0.001 = 2.699.
    w.setMaximalMinial(3, 3);
    EXPECT_FLOAT_EQ(w.Low, 2.699f);
}

TEST(WaferStatistics, ResetEmptiesSitesButKeepsStatistics)
{
    wafer w = makeWafer();
    loadSites(w, valued({2, 4}));
    // After this the mean describes sites that are gone; computing it again without sites throws.
    w.reset();
    EXPECT_EQ(w.GetNop(), 0.0f);
    EXPECT_EQ(w.mean, 3.0);
    EXPECT_EQ(w.WafDiam, 200.0f);
    EXPECT_THROW(w.MaxMin(), InvalidArgumentError);
}

TEST(NeighbourIndex, BuiltFromTenSitesOnly)
{
    wafer w = makeWafer();
    loadSites(w, gridSites(3, 10.0f, [](float, float) { return 1.0f; })); // 9 sites
    EXPECT_TRUE(w.siteBuckets().isEmpty());
    loadSites(w, gridSites(7, 25.0f, [](float, float) { return 1.0f; })); // 49 sites
    EXPECT_NEAR(w.bucketSize(), 50.64f, 0.01f);
    // A half of 2 means two cells on either side of the centre one, 2 × 2 + 1 = 5 per side.
    EXPECT_EQ(w.bucketHalf(), 2);
    EXPECT_EQ(w.siteBuckets().side(), 5);
    // Fewer than ten sites leave the index of the previous data set as it was.
    loadSites(w, gridSites(3, 10.0f, [](float, float) { return 1.0f; }));
    EXPECT_EQ(w.siteBuckets().side(), 5);
}

TEST(NeighbourIndex, CellsListTheirSitesInStorageOrder)
{
    wafer w = makeWafer();
    auto sites = gridSites(7, 25.0f, [](float, float) { return 1.0f; });
    sites.push_back({1.0f, 1.0f, 2.0f}); // site 50 joins the centre cell after site 25
    loadSites(w, sites);
    // Cells are numbered from 0, so with a half of 2 the cell around the origin is (2, 2).
    const auto centre = w.siteBuckets().sitesIn(2, 2);
    ASSERT_FALSE(centre.empty());
    EXPECT_EQ(centre.back(), 50);
    EXPECT_TRUE(std::is_sorted(centre.begin(), centre.end()));
    // A total of 50 over all the cells shows that no site is missing or listed twice.
    std::size_t total = 0;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            total += w.siteBuckets().sitesIn(column, row).size();
    EXPECT_EQ(total, 50u);
}

TEST(NeighbourIndex, ReachDependsOnTheSiteCount)
{
    // 49 sites on a 200 mm wafer: cells of 50.64 mm, 5 × 5 of them, reaching 126.6 mm.
    // 1000 sites: cells of 11.21 mm, 19 × 19, reaching 106.5 mm.
    const struct {
        int sites;
        float inside, outside;
    } cases[] = {{49, 126.5f, 126.7f}, {1000, 106.4f, 110.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sites);
        for (const float edge : {c.inside, c.outside}) {
            // All sites but the last sit at the centre, so only that one tests the reach. It goes
            // out in x and y at once, because the reach applies along each axis: 2.5 cells of
            // 50.64 mm make 126.6 mm, and 9.5 cells of 11.21 mm make 106.5 mm.
            std::vector<Site> sites(static_cast<std::size_t>(c.sites), Site{0.0f, 0.0f, 1.0f});
            sites.back() = {edge, -edge, 2.0f};
            wafer w = makeWafer();
            if (edge == c.inside)
                EXPECT_NO_THROW(loadSites(w, sites));
            else
                EXPECT_THROW(loadSites(w, sites), SubscriptError);
        }
    }
}

TEST(NeighbourIndex, WaferDiameterZeroFailsWithTenSites)
{
    wafer w = makeWafer(0.0f, 0.0f);
    // With a diameter of zero, building the index divides by zero. Three sites build no index, so
    // the same wafer loads them without error.
    EXPECT_THROW(loadSites(w, valued({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})), DivisionByZeroError);
    EXPECT_NO_THROW(loadSites(w, valued({1, 2, 3})));
}

} // namespace
