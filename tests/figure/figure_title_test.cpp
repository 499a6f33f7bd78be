/*
 * Checks the one-line statistics title built from a wafer's loaded sites and a unit.
 */
#include <QuorvelPlots/figure_title.h>

#include "support/wafer_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorvel;

namespace {

TEST(StatisticsTitle, OneLineWithDecimalsFromTheValues)
{
    // Sigma and range show three significant digits and the mean one decimal more than sigma: 13.2
    // goes with 5878.25. A positive mean is not enough for a percentage: -2, 0.5 and 2 average
    // 0.167 and get none. An empty unit leaves no gap behind the numbers.
    const struct {
        const char *name;
        std::vector<float> values;
        const char *unit;
        const char *expected;
    } cases[] = {
        {"three sites",
         {10, 20, 30},
         "nm",
         "N 3   mean 20.00 nm   σ 10.0 nm (50 %)   range 20.0 nm"},
        {"a thickness map",
         {5860, 5878.25f, 5884, 5890.75f},
         "nm",
         "N 4   mean 5878.25 nm   σ 13.2 nm (0.22 %)   range 30.8 nm"},
        {"no percent of a negative mean",
         {-1, -2, -3},
         "",
         "N 3   mean -2.000   σ 1.00   range 2.00"},
        {"no percent of a difference about zero",
         {-2, 0.5f, 2},
         "nm",
         "N 3   mean 0.167 nm   σ 2.02 nm   range 4.00 nm"},
        {"one site has no spread", {5.5f}, "Å", "N 1   mean 5.50000 Å"},
    };
    for (const auto &c : cases) {
        wafer w = test::makeWafer();
        test::loadSites(w, test::valued(c.values));
        EXPECT_EQ(statisticsTitle(w, c.unit), c.expected) << c.name;
    }
}

} // namespace
