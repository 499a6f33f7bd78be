#include "support/wafer_fixtures.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer_size.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr double Pi = 3.14159265358979323846;

// The centre and rings of equally spaced sites, the way ellipsometers measure: {count,
// radius} per ring, coordinates rounded to 0.1 µm as the tools write them.
std::vector<Site> rings(std::initializer_list<std::pair<int, double>> spec)
{
    std::vector<Site> sites{{0, 0, 1}};
    for (const auto &[count, radius] : spec) {
        for (int k = 0; k < count; ++k) {
            const double a = 2 * Pi * k / count;
            sites.push_back({static_cast<float>(std::round(radius * std::cos(a) * 1e4) / 1e4),
                             static_cast<float>(std::round(radius * std::sin(a) * 1e4) / 1e4),
                             static_cast<float>(k)});
        }
    }
    return sites;
}

std::vector<Site> sampleSites()
{
    const SiteArrays sample = sampleWaferData();
    std::vector<Site> sites;
    for (std::size_t k = 0; k < sample.x.size(); ++k)
        sites.push_back({sample.x.values()[k], sample.y.values()[k], sample.z.values()[k]});
    return sites;
}

std::vector<Site> with(std::vector<Site> sites, Site extra)
{
    sites.push_back(extra);
    return sites;
}

WaferSize sizeOf(const std::vector<Site> &sites)
{
    std::vector<float> x, y;
    for (const Site &s : sites) {
        x.push_back(s.x);
        y.push_back(s.y);
    }
    return waferSizeFor(x, y);
}

const std::vector<Site> ring49 = rings({{8, 49}, {16, 98}, {24, 147}});
const std::vector<Site> ring55 = rings({{6, 50}, {18, 100}, {30, 147}});

} // namespace

// The wafer a set of sites asks for, and the sites load onto it with none dropped.
TEST(WaferSize, SmallestStandardWaferThatHoldsAndLoadsTheSites)
{
    // 78 sites build an index that reaches only 1.0035 × the radius: 150.5 mm on 300 mm.
    std::vector<Site> sites78 = rings({{77, 140}});
    sites78.back() = {150.8f, 0.0f, 1.0f};
    const struct {
        const char *name;
        std::vector<Site> sites;
        float wafer, test;
    } cases[] = {
        {"49 sites out to 147 mm", ring49, 300.0f, 294.0f},
        {"55 sites out to 147 mm", ring55, 300.0f, 294.0f},
        {"a site 1 mm beyond the 300 mm edge counts as on it", with(ring49, {0.0f, -151.0f, 2.0f}),
         300.0f, 300.0f},
        {"a site just beyond that takes the next wafer", with(ring49, {151.01f, 0.0f, 2.0f}),
         450.0f, 444.0f},
        {"sites out to 98 mm: the test circle widens to hold them", rings({{8, 50}, {16, 98}}),
         200.0f, 196.0f},
        {"sites out to 110 mm, between 200 and 300", rings({{12, 60}, {24, 110}}), 300.0f, 294.0f},
        {"a few sites near the centre", {{0, 0, 1}, {10, 0, 2}, {0, -20, 3}}, 50.8f, 44.8f},
        {"a site the 300 mm wafer holds but its index does not", sites78, 450.0f, 444.0f},
        {"the built-in sample", sampleSites(), 200.0f, 194.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WaferSize size = sizeOf(c.sites);
        EXPECT_TRUE(size.standard);
        EXPECT_EQ(size.waferDiameter, c.wafer);
        EXPECT_NEAR(size.testDiameter, c.test, 0.002);

        wafer data = makeWafer(size.waferDiameter, size.testDiameter);
        BoundedArray<float> x, y, z;
        toArrays(c.sites, 1, x, y, z);
        ASSERT_EQ(FillWaferData(FlagFalse, data, x, y, z), LoadOk);
        // Every site on the wafer lies inside the test circle, by the rule that drops sites.
        const double r = double{size.testDiameter} / 2.0;
        for (const Site &s : c.sites) {
            const double squared = double{s.x} * s.x + double{s.y} * s.y;
            if (squared <= double{c.wafer} * c.wafer / 4.0) {
                EXPECT_LE(squared, r * r) << "(" << s.x << ", " << s.y << ")";
            }
        }
    }
}

TEST(WaferSize, TestCircleHoldsSitesOnItByTheLoadsOwnRule)
{
    // Real files put the 147 mm ring a hair beyond 147 mm: (-0.0006, 147) is 147.0000000012
    // from the centre. The test circle takes it, rounded up to whole micrometres.
    const WaferSize size = sizeOf(with(ring49, {-0.0006f, 147.0f, 3.0f}));
    EXPECT_EQ(size.waferDiameter, 300.0f);
    EXPECT_GT(size.testDiameter, 294.0f);
    EXPECT_LE(size.testDiameter, 294.0011f);
    const double r = double{size.testDiameter} / 2.0;
    EXPECT_LE(0.0006 * 0.0006 + 147.0 * 147.0, r * r);
}

TEST(WaferSize, NoSitesOrNoStandardWafer)
{
    const std::vector<double> none;
    const WaferSize empty = waferSizeFor(none, none);
    EXPECT_EQ(empty.waferDiameter, 200.0f);
    EXPECT_EQ(empty.testDiameter, 194.0f);

    // Sites that are no numbers are passed over; the load refuses them with its own reason.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> x{0, 140, nan}, y{0, 0, 1e9};
    EXPECT_EQ(waferSizeFor(x, y).waferDiameter, 300.0f);

    // Micrometres taken for millimetres: beyond every standard wafer.
    const std::vector<double> um{0, 147000}, zero{0, 0};
    const WaferSize far = waferSizeFor(um, zero);
    EXPECT_FALSE(far.standard);
    EXPECT_GE(far.waferDiameter, 294000.0f);
    EXPECT_EQ(far.testDiameter, far.waferDiameter);
}

TEST(WaferSize, OneSizeForALotIsTheLargestAnyWaferNeeds)
{
    const WaferSize sizes[] = {sizeOf(rings({{8, 50}, {16, 98}})), sizeOf(ring49),
                               sizeOf(sampleSites())};
    const WaferSize common = commonWaferSize(sizes);
    EXPECT_EQ(common.waferDiameter, 300.0f);
    EXPECT_NEAR(common.testDiameter, 294.0f, 0.002);
    EXPECT_EQ(commonWaferSize({}).waferDiameter, 200.0f);
    // The test circle of the lot holds the widest wafer's sites.
    const WaferSize edge[] = {sizeOf(sampleSites()), sizeOf(with(ring49, {0, 150.5f, 1}))};
    EXPECT_EQ(commonWaferSize(edge).testDiameter, 300.0f);
}

TEST(WaferSize, GivenDiametersTakeThePlaceOfThoseFound)
{
    WaferSize found; // 200 mm, sites spanning 150 mm
    found.siteSpan = 150.0;
    struct Case {
        std::optional<float> wafer, test;
        float expectedWafer, expectedTest;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 200.0f, 194.0f}, // as found
        {300.0f, std::nullopt, 300.0f, 294.0f},       // the test circle follows the wafer
        {std::nullopt, 180.0f, 200.0f, 180.0f},       // a smaller test circle keeps the wafer
        {std::nullopt, 250.0f, 300.0f, 250.0f},       // a larger one takes a wafer holding it
        {std::nullopt, 500.0f, 500.0f, 500.0f},       // beyond every standard wafer: its own
        {150.0f, 140.0f, 150.0f, 140.0f},             // both given
    };
    for (const Case &c : cases) {
        const WaferSize size = withGivenDiameters(found, c.wafer, c.test);
        EXPECT_EQ(size.waferDiameter, c.expectedWafer) << c.wafer.value_or(-1);
        EXPECT_EQ(size.testDiameter, c.expectedTest) << c.test.value_or(-1);
        EXPECT_EQ(size.siteSpan, found.siteSpan);
    }
}
