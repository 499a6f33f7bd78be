/*
 * Checks the captions, colours and visibility that a wafer writes into a LegendModel.
 * scale_colored fills ten rows from the highest interval down, and scale_sigma reuses the same
 * model for three rows.
 */
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/legend.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

wafer withValues(float lo, float hi)
{
    // The middle site lies halfway, so the extremes alone set the range.
    wafer w = makeWafer();
    loadSites(w, {{0, 0, lo}, {10, 0, (lo + hi) / 2}, {20, 0, hi}});
    return w;
}

TEST(IntervalLegend, RowsReadLowerDashUpperFromTheTop)
{
    // The step is (11 - 1) / 10 = 1, so row i reads from 10 - i to 11 - i.
    const wafer w = withValues(1, 11);
    LegendModel legend;
    w.scale_colored(legend);
    EXPECT_EQ(legend[0].caption, "10.0 - 11.0");
    EXPECT_EQ(legend[4].caption, "6.0 - 7.0");
    EXPECT_EQ(legend[9].caption, "1.0 - 2.0");
    EXPECT_EQ(legend[0].color, 0x000080u);
    EXPECT_EQ(legend[9].color, 0x800080u);
    for (const LegendRow &row : legend)
        EXPECT_TRUE(row.visible);
}

TEST(IntervalLegend, OuterRowsShowTheLimitsWhileLimitsAreInForce)
{
    wafer w = withValues(0, 12);
    // The data run past both limits. The outer rows therefore stand open-ended for everything
    // beyond 10 and 2, and the eight rows between them share the span in steps of 1.
    w.setMaximalMinial(10, 2);
    LegendModel legend;
    w.scale_colored(legend);
    EXPECT_EQ(legend[0].caption, "10.0 > ");
    EXPECT_EQ(legend[1].caption, "9.0 - 10.0");
    EXPECT_EQ(legend[8].caption, "2.0 - 3.0");
    EXPECT_EQ(legend[9].caption, " < 2.0");
}

TEST(IntervalLegend, LabelsUseTheLabelFormat)
{
    // The step is 24999.95; row 5 starts four steps above 0.5, at about 100000, and shows 1.E+5.
    const wafer w = withValues(0.5f, 250000);
    LegendModel legend;
    w.scale_colored(legend);
    EXPECT_EQ(legend[0].caption, "2.25E+5 - 2.5E+5");
    EXPECT_EQ(legend[5].caption, "1.E+5 - 1.25E+5");
}

TEST(SigmaLegend, ShowsRowsOneThreeAndFiveOnly)
{
    const wafer w = withValues(1, 3);
    LegendModel legend;
    // Makes all ten rows visible first, so that scale_sigma has to hide the other seven.
    w.scale_colored(legend);
    w.scale_sigma(legend, 3.0f);
    EXPECT_EQ(legend[0], (LegendRow{">   3.0", 0x000080u, true}));
    EXPECT_EQ(legend[2], (LegendRow{"+-  3.0", 0x008000u, true}));
    EXPECT_EQ(legend[4], (LegendRow{"< - 3.0", 0x800000u, true}));
    for (const std::size_t hidden : {1u, 3u, 5u, 6u, 7u, 8u, 9u})
        EXPECT_FALSE(legend[hidden].visible) << hidden;

    w.scale_sigma(legend, 0.002f);
    EXPECT_EQ(legend[0].caption, ">   0.002");
}

} // namespace
