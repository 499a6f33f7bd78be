// Difference maps "B minus A" at A's sites.

#include "support/wafer_fixtures.h"
#include <QuorvelPlots/difference_map.h>

#include <gtest/gtest.h>

#include <cmath>

namespace quorvel {
namespace {

using test::gridSites;
using test::loadSites;
using test::makeWafer;
using test::Site;

wafer waferOf(const std::vector<Site> &sites, float testDiameter = 194.0f)
{
    wafer w = makeWafer(200.0f, testDiameter);
    loadSites(w, sites);
    return w;
}

TEST(DifferenceMap, CoincidingSitesGiveExactDifferences)
{
    // A 7 × 7 grid 18 mm apart lies inside the test circle.
    const wafer a = waferOf(gridSites(7, 18.0f, [](float x, float y) { return x * 0.1f + y; }));
    const wafer b = waferOf(
        gridSites(7, 18.0f, [](float x, float y) { return x * 0.1f + y + std::fabs(x) * 0.5f; }));
    const DifferenceSites d = differenceSites(a, b);
    EXPECT_EQ(d.dropped, 0);
    ASSERT_EQ(d.z.size(), 49u);
    for (std::int32_t i = 0; i < 49; ++i) {
        const Site site = test::siteOf(a, static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(d.x[i], site.x);
        EXPECT_EQ(d.y[i], site.y);
        EXPECT_EQ(d.z[i], (site.x * 0.1f + site.y + std::fabs(site.x) * 0.5f) - site.z);
    }
}

TEST(DifferenceMap, AConstantOffsetGivesAFlatMapOfThatOffset)
{
    // B measured at other places: its interpolation of a flat field is flat (to the rounding
    // of the inverse-distance weights).
    const wafer a = waferOf(gridSites(7, 18.0f, [](float, float) { return 100.0f; }));
    const wafer b = waferOf(gridSites(8, 15.0f, [](float, float) { return 102.5f; }));
    const DifferenceSites d = differenceSites(a, b);
    EXPECT_EQ(d.z.size(), 49u);
    for (const float value : d.z.values())
        EXPECT_NEAR(value, 2.5f, 1e-4f);

    // Loaded like any other data: its statistics are those of the offset.
    wafer map = makeWafer();
    ASSERT_EQ(FillWaferData(FlagFalse, map, d.x, d.y, d.z), 0);
    EXPECT_NEAR(map.maxi, 2.5f, 1e-4f);
    EXPECT_NEAR(map.mini, 2.5f, 1e-4f);
}

TEST(DifferenceMap, SitesOutsideBsTestCircleAreDroppedAndCounted)
{
    const wafer a = waferOf(gridSites(7, 18.0f, [](float, float) { return 1.0f; }));
    const wafer b = waferOf(gridSites(5, 20.0f, [](float, float) { return 3.0f; }), 100.0f);
    const DifferenceSites d = differenceSites(a, b);
    std::int32_t inside = 0;
    for (std::int16_t i = 1; i <= 49; ++i) {
        const Site s = test::siteOf(a, i);
        inside += std::hypot(s.x, s.y) <= 50.0 ? 1 : 0;
    }
    EXPECT_EQ(static_cast<std::int32_t>(d.z.size()), inside);
    EXPECT_EQ(d.dropped, 49 - inside);
    EXPECT_GT(d.dropped, 0);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(d.z.size()); ++i)
        EXPECT_LE(std::hypot(d.x[i], d.y[i]), 50.0);
}

TEST(DifferenceMap, DataSetsThatGiveNoMapAreErrors)
{
    const wafer some = waferOf(gridSites(5, 20.0f, [](float, float) { return 1.0f; }));
    EXPECT_THROW(differenceSites(makeWafer(), some), InvalidArgumentError) << "A is empty";
    EXPECT_THROW(differenceSites(some, waferOf({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}})),
                 InvalidArgumentError)
        << "B has too few sites to interpolate";
    const wafer edge = waferOf({{90, 0, 1}, {-90, 0, 1}, {0, 90, 1}, {0, -90, 1}});
    EXPECT_THROW(differenceSites(
                     edge, waferOf(gridSites(5, 10.0f, [](float, float) { return 1.0f; }), 50.0f)),
                 InvalidArgumentError)
        << "no site of A inside B's circle";
}

} // namespace
} // namespace quorvel
