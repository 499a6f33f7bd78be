#include "support/wafer_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const std::vector<Site> fiveSites = {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {-10, 0, 4}, {0, -10, 5}};

// Ten sites: four at distance 10 from the origin, a fifth also at 10 (6, 8) stored first or
// last, and five far away so that the neighbour index is used.
std::vector<Site> tiedSites(bool oddOneFirst, int extra)
{
    std::vector<Site> sites = {{10, 0, 1}, {0, 10, 2}, {-10, 0, 3}, {0, -10, 4}};
    const Site odd{6, 8, 100};
    if (oddOneFirst)
        sites.insert(sites.begin(), odd);
    else
        sites.push_back(odd);
    for (int i = 0; i < extra; ++i)
        sites.push_back({-80.0f + 10.0f * i, 60.0f, 50.0f});
    return sites;
}

float smoothValue(float x, float y)
{
    return 100.0f + 0.05f * x - 0.03f * y + 0.0004f * x * y;
}

TEST(Interpolation, FewerThanFourSitesGiveZero)
{
    wafer w = makeWafer();
    loadSites(w, {{0, 0, 5}, {10, 0, 6}, {0, 10, 7}});
    EXPECT_EQ(w.Interpolation(0, 0), 0.0f);
    EXPECT_EQ(w.Interpolation(3, 4), 0.0f);
}

TEST(Interpolation, FiveSitesWeightTheFourNearestByInverseSquareDistance)
{
    wafer w = makeWafer();
    loadSites(w, fiveSites);
    EXPECT_EQ(w.Interpolation(0, 0), 1.0f);
    // (0, 0) and (10, 0) at 5 mm; (0, 10) and (0, -10) at √125 mm; (-10, 0) is fifth.
    const double expected = (1 / 25.0 + 2 / 25.0 + 3 / 125.0 + 5 / 125.0) /
                            (1 / 25.0 + 1 / 25.0 + 1 / 125.0 + 1 / 125.0);
    EXPECT_NEAR(w.Interpolation(5, 0), expected, 1e-6);
    EXPECT_NEAR(w.Interpolation(5, 0), 1.9166667f, 1e-6);
    for (const Site &s : fiveSites)
        EXPECT_EQ(w.Interpolation(s.x, s.y), s.z);
}

TEST(Interpolation, AmongEqualDistancesTheSiteOfferedFirstWins)
{
    // At the origin all five near sites lie 10 mm away; only four are kept.
    const struct {
        const char *name;
        int extra; // 0: search over all sites; 5: the neighbour index
        bool oddOneFirst;
        float expected;
    } cases[] = {
        {"all sites, odd one last", 0, false, 2.5f},
        {"all sites, odd one first", 0, true, 26.5f},
        {"index, odd one last", 5, false, 2.5f},
        {"index, odd one first", 5, true, 26.5f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer();
        loadSites(w, tiedSites(c.oddOneFirst, c.extra));
        EXPECT_FLOAT_EQ(w.Interpolation(0, 0), c.expected);
    }
}

TEST(Interpolation, SmallSetsGiveZeroWithoutFourSitesWithinThreeRadii)
{
    wafer w = makeWafer();
    loadSites(w, fiveSites);
    EXPECT_GT(w.Interpolation(250, 0), 0.0f); // 4 sites within 300 mm
    EXPECT_EQ(w.Interpolation(700, 0), 0.0f);
}

TEST(Interpolation, FortyNineSitesHitSitesAndStayWithinTheirNeighbours)
{
    wafer w = makeWafer();
    const auto sites = gridSites(7, 25.0f, smoothValue);
    loadSites(w, sites);
    for (const Site &s : sites)
        EXPECT_EQ(w.Interpolation(s.x, s.y), s.z);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-70.0f, 70.0f);
    for (int i = 0; i < 500; ++i) {
        const float x = coordinate(random);
        const float y = coordinate(random);
        auto byDistance = sites;
        std::stable_sort(byDistance.begin(), byDistance.end(), [&](const Site &a, const Site &b) {
            return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
        });
        const auto [lo, hi] =
            std::minmax({byDistance[0].z, byDistance[1].z, byDistance[2].z, byDistance[3].z});
        const float estimate = w.Interpolation(x, y);
        EXPECT_GE(estimate, lo * (1 - 1e-6f)) << x << ", " << y;
        EXPECT_LE(estimate, hi * (1 + 1e-6f)) << x << ", " << y;
    }
}

TEST(Interpolation, PointsFarOutsideTheWaferTakeTheValueOfSiteOne)
{
    wafer w = makeWafer();
    loadSites(w, gridSites(7, 25.0f, smoothValue)); // site 1 at (-75, -75)
    const float site1 = smoothValue(-75.0f, -75.0f);
    EXPECT_FLOAT_EQ(w.Interpolation(1000, 0), site1);
    EXPECT_FLOAT_EQ(w.Interpolation(-20000, 5000), site1);
    // A test diameter far beyond the wafer keeps the search going until it has walked past
    // every cell of the index; it must end there with an estimate from real sites.
    w.test_diam = 1e30f;
    const float estimate = w.Interpolation(100000, 0);
    EXPECT_GE(estimate, w.mini);
    EXPECT_LE(estimate, w.maxi);
    EXPECT_THROW(w.Interpolation(1e30f, 0), OverflowError);
}

TEST(Interpolation, IndexLeftFromALargerDataSetIsAnErrorNotACrash)
{
    wafer w = makeWafer();
    loadSites(w, gridSites(10, 15.0f, smoothValue)); // 100 sites, site 100 at the top right
    w.reset();
    w.SetNop(50);
    for (int i = 0; i < 50; ++i)
        w.SetGridValue(0, 0, 1);
    EXPECT_THROW(w.Interpolation(67.5f, 67.5f), SubscriptError);
}

TEST(Interpolation, TenSitesWithoutAnIndexAreAnError)
{
    wafer w = makeWafer();
    w.SetNop(10);
    for (int i = 0; i < 10; ++i)
        w.SetGridValue(static_cast<float>(i), 0, 1);
    EXPECT_THROW(w.Interpolation(0, 0), InvalidArgumentError);
}

} // namespace
