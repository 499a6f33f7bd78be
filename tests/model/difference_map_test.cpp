// Difference maps "B minus A" at A's sites.

#include "support/wafer_fixtures.h"
#include <QuorvelPlots/difference_map.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// Sites every 10 degrees on a circle of \a radius mm (stored in single precision, half of
// them a rounding outside it), and a few inside; values that differ from site to site.
std::vector<Site> ringSites(double radius)
{
    std::vector<Site> sites = {{0, 0, 5}, {20, 10, 6}, {-30, 40, 7}, {50, -20, 8}};
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double angle = degrees * std::acos(-1.0) / 180.0;
        sites.push_back({static_cast<float>(radius * std::cos(angle)),
                         static_cast<float>(radius * std::sin(angle)), 1.0f + 0.5f * degrees});
    }
    return sites;
}

// A data set with sites on its own test circle, subtracted from itself: every site is kept
// and every difference is 0, as ApplyTestDiameter keeps them all; a site a little beyond the
// circle is left out by both.
TEST(DifferenceMap, ADataSetMinusItselfKeepsTheSitesOnItsCircle)
{
    const struct {
        float waferDiameter, testDiameter;
    } cases[] = {{200, 194}, {300, 294}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.testDiameter);
        const double radius = c.testDiameter / 2.0;
        const std::vector<Site> sites = ringSites(radius);
        wafer a = makeWafer(c.waferDiameter, c.testDiameter);
        loadSites(a, sites);

        const DifferenceSites d = differenceSites(a, a);
        EXPECT_EQ(d.dropped, 0);
        ASSERT_EQ(d.z.size(), sites.size());
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(sites.size()); ++i) {
            const Site site = test::siteOf(a, static_cast<std::int16_t>(i + 1));
            EXPECT_EQ(d.x[i], site.x);
            EXPECT_EQ(d.y[i], site.y);
            EXPECT_EQ(d.z[i], 0.0f) << "at (" << site.x << ", " << site.y << ")";
        }

        wafer applied = a;
        ApplyTestDiameter(FlagFalse, applied, c.testDiameter);
        EXPECT_EQ(applied.GetNop(), a.GetNop()) << "the test diameter keeps the same sites";

        std::vector<Site> beyond = sites;
        beyond.push_back({static_cast<float>(radius + 1e-3), 0.0f, 1.0f});
        wafer wider = makeWafer(c.waferDiameter, c.testDiameter);
        loadSites(wider, beyond);
        EXPECT_EQ(differenceSites(wider, a).dropped, 1);
        ApplyTestDiameter(FlagFalse, wider, c.testDiameter);
        EXPECT_EQ(wider.GetNop(), a.GetNop());
    }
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
