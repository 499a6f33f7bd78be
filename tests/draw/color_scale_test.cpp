/*
 * Checks how a wafer's values become colours. The sites loaded into a wafer give plotRange its
 * bounds and step, intervalOf turns a value and that range into an interval from 1 at the top to
 * 10, and intervalColor looks up the colour. The sigma functions sort values by their distance
 * from the mean instead.
 */
#include "draw/color_scale.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Sites with values 1 .. 11 along the x axis.
wafer ramp()
{
    wafer w = makeWafer();
    std::vector<Site> sites;
    for (int v = 1; v <= 11; ++v)
        sites.push_back({static_cast<float>(v * 5), 0.0f, static_cast<float>(v)});
    loadSites(w, sites);
    return w;
}

TEST(PlotRange, FollowsTheDataOrTheWidenedLimits)
{
    // The data give a step of (11 - 1) / 10 = 1. The limits below lead to the same numbers, so
    // only limitsInForce tells the two cases apart.
    wafer w = ramp();
    PlotRange r = plotRange(w);
    EXPECT_FALSE(r.limitsInForce);
    EXPECT_EQ(r.lo, 1.0f);
    EXPECT_EQ(r.hi, 11.0f);
    EXPECT_EQ(r.step, 1.0f);

    w.setMaximalMinial(10, 2); // limits 2 .. 10: widened by 1 on each side
    r = plotRange(w);
    EXPECT_TRUE(r.limitsInForce);
    EXPECT_EQ(r.lo, 1.0f);
    EXPECT_EQ(r.hi, 11.0f);
    EXPECT_EQ(r.step, 1.0f);
}

TEST(IntervalOf, MapsValuesToTenIntervalsFromTheTop)
{
    // Interval k holds values from 11 - k up to, but not including, 12 - k: 10 falls in 1 and 9.99
    // in 2. The maximum 11 joins interval 1, and values outside the range go to the nearest end.
    const wafer w = ramp();
    const PlotRange r = plotRange(w);
    const struct {
        double v;
        int interval;
    } cases[] = {{11, 1}, {10, 1},    {9.99, 2}, {9, 2},     {5.5, 6},
                 {2, 9},  {1.99, 10}, {1, 10},   {-100, 10}, {1e6, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(intervalOf(c.v, r), c.interval);
    }
    EXPECT_EQ(intervalColor(w, 1), 0x000080u);
    EXPECT_EQ(intervalColor(w, 10), 0x800080u);
}

TEST(IntervalOf, AllValuesEqualTakeTheSixthColor)
{
    wafer w = makeWafer();
    loadSites(w, {{0, 0, 5}, {10, 0, 5}, {20, 0, 5}, {30, 0, 5}});
    // Equal values leave no span to divide, so a fixed middle interval is expected.
    const PlotRange r = plotRange(w);
    EXPECT_TRUE(r.isFlat());
    EXPECT_EQ(intervalOf(5, r), 6);
    EXPECT_EQ(intervalColor(w, intervalOf(5, r)), colorFromSingle(w.col6));
}

TEST(SigmaClass, AboveWithinBelowTheRange)
{
    wafer w = makeWafer();
    loadSites(w, {{0, 0, 2}, {10, 0, 4}}); // mean 3, standard deviation √2
    const double sd = w.StdDev;
    EXPECT_EQ(sigmaClassOf(3 + sd + 1e-9, w, 1.0f), SigmaClass::Above);
    EXPECT_EQ(sigmaClassOf(3 + sd, w, 1.0f), SigmaClass::Within);
    EXPECT_EQ(sigmaClassOf(3 - sd, w, 1.0f), SigmaClass::Within);
    EXPECT_EQ(sigmaClassOf(3 - sd - 1e-9, w, 1.0f), SigmaClass::Below);
    EXPECT_EQ(sigmaColor(w, SigmaClass::Above), 0x000080u);
    EXPECT_EQ(sigmaColor(w, SigmaClass::Within), 0x008000u);
    EXPECT_EQ(sigmaColor(w, SigmaClass::Below), 0x800000u);

    // With no spread and a factor of 0, even 100 against a mean of 5 counts as within.
    loadSites(w, {{0, 0, 5}, {10, 0, 5}});
    EXPECT_EQ(sigmaClassOf(100, w, 0.0f), SigmaClass::Within);
}

} // namespace
