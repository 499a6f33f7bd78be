/*
 * Checks the operations that change a wafer's sites in place or count them against limits. Sites
 * are loaded, the operation runs, and siteOf() reads them back by number, counting from 1. Results
 * that float arithmetic gives exactly are compared exactly, and turned coordinates mostly with a
 * small tolerance.
 */
#include "support/wafer_fixtures.h"

#include <QuorvelPlots/sample_data.h>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

TEST(MoveGrid, MovesOnlyWhenEverySiteStaysWithinTheTestRadius)
{
    wafer w = makeWafer(200, 194);
    loadSites(w, {{90, 0, 1}});
    // The test radius is 97: 90 + 10 lies beyond it, so the move is refused and the site stays,
    // while 90 + 7 just fits.
    EXPECT_EQ(w.MoveGrid(10, 0), FlagFalse);
    EXPECT_EQ(siteOf(w, 1).x, 90.0f);
    EXPECT_EQ(w.MoveGrid(7, 0), FlagTrue); // exactly on the test circle is allowed
    EXPECT_EQ(siteOf(w, 1).x, 97.0f);
}

TEST(CenterGrid, MovesTheBoundingBoxCentreToTheOrigin)
{
    wafer w = makeWafer(200, 194);
    loadSites(w, {{-50, 0, 1}, {70, 0, 2}, {0, -60, 3}, {0, 60, 4}});
    // The x values span -50 to 70, so the box centre is 10 and every x drops by 10. The mean of
    // the x values is 5, so a shift by the mean would fail here. In y the box is already centred.
    EXPECT_EQ(w.CenterGrid(), FlagTrue);
    EXPECT_EQ(siteOf(w, 1).x, -60.0f);
    EXPECT_EQ(siteOf(w, 2).x, 60.0f);
    EXPECT_EQ(siteOf(w, 3).x, -10.0f);
    EXPECT_EQ(siteOf(w, 4).y, 60.0f);

    wafer empty = makeWafer();
    EXPECT_EQ(empty.CenterGrid(), FlagFalse);
}

TEST(RotateAndMirror, TurnClockwiseAndFlip)
{
    wafer w = makeWafer();
    loadSites(w, {{10, 0, 1}, {0, 10, 2}, {0, 0, 3}, {-3, -4, 4}});
    // A clockwise quarter turn takes (x, y) to (y, -x), so (-3, -4) becomes (-4, 3).
    w.rotate(90);
    EXPECT_NEAR(siteOf(w, 1).x, 0.0f, 1e-5f);
    EXPECT_NEAR(siteOf(w, 1).y, -10.0f, 1e-5f);
    EXPECT_NEAR(siteOf(w, 2).x, 10.0f, 1e-5f);
    EXPECT_NEAR(siteOf(w, 2).y, 0.0f, 1e-5f);
    EXPECT_EQ(siteOf(w, 3).x, 0.0f);
    EXPECT_NEAR(siteOf(w, 4).x, -4.0f, 1e-5f);
    EXPECT_NEAR(siteOf(w, 4).y, 3.0f, 1e-5f);
    w.rotate(-90);
    EXPECT_NEAR(siteOf(w, 1).x, 10.0f, 1e-5f);
    // Floats near 3.6e12 lie 262144 apart, so taking off 360 would leave the value unchanged. The
    // check is on the distance from the centre, which a turn by any angle keeps.
    w.rotate(3.6e12f); // a whole number of turns, far beyond where subtracting a turn helps
    EXPECT_NEAR(std::hypot(siteOf(w, 1).x, siteOf(w, 1).y), 10.0f, 1e-4f);

    wafer m = makeWafer();
    loadSites(m, {{3, 4, 1}});
    m.mirror_X();
    EXPECT_EQ(siteOf(m, 1).y, -4.0f);
    // The second flip undoes the first, so mirror_Y() starts from (3, 4) again.
    m.mirror_X();
    m.mirror_Y();
    EXPECT_EQ(siteOf(m, 1).x, -3.0f);
    EXPECT_EQ(siteOf(m, 1).y, 4.0f);
}

TEST(RadialZoneAverage, AveragesEachZone)
{
    // Ten sites on a 194 mm test circle: 3 zones of width 38.8 mm, edges at 19.4 and 58.2.
    wafer w = makeWafer(200, 194);
    loadSites(w, {{0, 0, 1},
                  {19.4f, 0, 3},
                  {0, 19.5f, 10},
                  {40, 0, 20},
                  {0, 58.1f, 30},
                  {58.3f, 0, 5},
                  {90, 0, 7},
                  {0, -96, 9},
                  {120, 0, 11},
                  {-70, 0, 13}});
    const double meanBefore = w.mean;
    w.radial_zone_average();
    // Inner zone: (1 + 3) / 2 = 2, with the site at 19.4 still inside its edge. Middle: (10 + 20 +
    // 30) / 3 = 20. Outer: (5 + 7 + 9 + 11 + 13) / 5 = 9, which includes the site at 120 although
    // it lies beyond the test circle.
    const float expected[] = {2, 2, 20, 20, 20, 9, 9, 9, 9, 9};
    for (std::int16_t i = 1; i <= 10; ++i)
        EXPECT_FLOAT_EQ(siteOf(w, i).z, expected[i - 1]) << "site " << i;
    EXPECT_EQ(w.mean, meanBefore) << "statistics are not recomputed";

    wafer three = makeWafer();
    loadSites(three, {{0, 0, 1}, {50, 0, 2}, {90, 0, 3}});
    three.radial_zone_average();
    EXPECT_EQ(siteOf(three, 3).z, 3.0f);
}

TEST(ControlLimitCounts, CountSitesStrictlyOutsideTheLimits)
{
    wafer w = makeWafer();
    const SiteArrays sample = sampleWaferData();
    FillWaferData(FlagFalse, w, sample.x, sample.y, sample.z);
    w.Points_OutCL(87, 90);
    EXPECT_EQ(w.NptLCL, 13.0f);
    EXPECT_EQ(w.NptUCL, 48.0f);
    w.Points_OutCL(84.62f, 95.87f); // the extremes themselves are not counted
    EXPECT_EQ(w.NptLCL, 0.0f);
    EXPECT_EQ(w.NptUCL, 0.0f);

    // The sum of squared deviations from the mean is the variance times the site count less one,
    // 120 for 121 sites.
    EXPECT_NEAR(w.Globlal_Value_Sub_Mean(static_cast<float>(w.mean)), w.StdDev * w.StdDev * 120,
                1e-3);
    wafer two = makeWafer();
    loadSites(two, {{0, 0, 2}, {1, 0, 4}});
    EXPECT_EQ(two.Globlal_Value_Sub_Mean(3), 2.0f);
}

TEST(Transforms, DoNothingOnAnEmptyDataSet)
{
    wafer w = makeWafer();
    w.rotate(45);
    w.mirror_X();
    w.mirror_Y();
    w.radial_zone_average();
    EXPECT_EQ(w.Globlal_Value_Sub_Mean(1), 0.0f);
    // Starts at 5 so that the count being set to 0 shows even without sites.
    w.NptLCL = 5;
    w.Points_OutCL(0, 1);
    EXPECT_EQ(w.NptLCL, 0.0f);
}

} // namespace
