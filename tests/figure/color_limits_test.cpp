/*
 * Follows color limits from text to a usable range. parseColorLimits reads two sides separated by
 * a comma into a ColorLimits, and resolve turns that into a pair of numbers, taking percentiles
 * from the values and the other kinds from the number itself or from the mean and sigma. One test
 * carries the pair on into a ColorScaleMapping. Bad text is refused while parsing; sides that give
 * no range are refused only in resolve, where the data is known.
 */
#include <QuorvelPlots/color_limits.h>

#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/numeric.h>

#include "support/wafer_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorvel;

namespace {

using Kind = ColorLimit::Kind;

TEST(ColorLimits, EachSideIsANumberAPercentileOrTheMeanAndSigmas)
{
    // The sign of a sigma count is stored in the number, so mean-3s is Mean with -3 and a bare
    // mean is Mean with 0. Spaces around a side are dropped.
    const struct {
        const char *text;
        ColorLimits expected;
    } cases[] = {
        {"5850,5910", {{Kind::Number, 5850}, {Kind::Number, 5910}}},
        {"-5,+5", {{Kind::Number, -5}, {Kind::Number, 5}}},
        {"p1,p99", {{Kind::Percentile, 1}, {Kind::Percentile, 99}}},
        {" p0 , p100 ", {{Kind::Percentile, 0}, {Kind::Percentile, 100}}},
        {"p2.5,p97.5", {{Kind::Percentile, 2.5}, {Kind::Percentile, 97.5}}},
        {"mean-3s,mean+3s", {{Kind::Mean, -3}, {Kind::Mean, 3}}},
        {"p1,mean+2.5s", {{Kind::Percentile, 1}, {Kind::Mean, 2.5}}},
        {"mean,1e4", {{Kind::Mean, 0}, {Kind::Number, 1e4}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseColorLimits(c.text), c.expected) << c.text;
}

TEST(ColorLimits, AnythingElseRaisesSayingWhatIsAccepted)
{
    // Near misses of the accepted forms: spaces inside a side, a capital P, a sign after p, a
    // percentile above 100, a sigma count without its number or its s, and 1e999, which no double
    // can hold.
    const char *cases[] = {
        "",         "5",         "1,2,3",    "1;2",        ",5",          "5,",
        "p101,p99", "p-1,p5",    "p+1,p5",   "p,5",        "p 1,p99",     "P1,p99",
        "mean-3,5", "mean*3s,1", "mean-s,1", "mean--3s,1", "mean - 3s,1", "mean-3 s,1",
        "1,abc",    "nan,1",     "1e999,2",  "1,inf",      "meanie,1",    "0x10,20",
    };
    for (const char *text : cases) {
        try {
            parseColorLimits(text);
            // Not fatal, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InvalidArgumentError &e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("'" + std::string(text) + "'"), std::string::npos) << message;
            EXPECT_NE(message.find("pN (a percentile, 0 to 100), mean, mean-Ks or mean+Ks"),
                      std::string::npos)
                << message;
        }
    }
}

TEST(ColorLimits, PercentilesMatchNumpysLinearDefault)
{
    // numpy.percentile([5, 1, 3, 2, 4, 100, 7.5, -2], p).
    const std::vector<float> values = {5, 1, 3, 2, 4, 100, 7.5f, -2};
    // The percentile lies at rank p/100 × (n - 1) of the sorted values, interpolated between
    // neighbours. For p = 25 and eight values the rank is 1.75, between 1 and 2, giving 1.75. The
    // comparison is exact, so a different order of the arithmetic can fail the test.
    const struct {
        double p;
        double expected;
    } cases[] = {
        {0, -2.0},    {1, -1.79}, {25, 1.75}, {50, 3.5}, {62.5, 4.375}, {99, 93.52499999999998},
        {100, 100.0},
    };
    for (const auto &c : cases) {
        // The upper side is far above the values, so the pair stays in order and resolve does not
        // raise.
        const ColorLimits limits{{Kind::Percentile, c.p}, {Kind::Number, 1e9}};
        EXPECT_EQ(resolve(limits, values, 0.0, 0.0).first, c.expected) << c.p;
    }
    const std::vector<float> one = {1.0f};
    EXPECT_EQ(resolve({{Kind::Percentile, 37}, {Kind::Number, 2}}, one, 0, 0).first, 1.0);
    // The mean and sigma are the ones passed in, not computed from the values: 10 - 3 × 2 = 4 and
    // 10 + 3 × 2 = 16.
    EXPECT_EQ(resolve({{Kind::Mean, -3}, {Kind::Mean, 3}}, values, 10.0, 2.0),
              std::make_pair(4.0, 16.0));
}

TEST(ColorLimits, AFlyerEndsBeyondThePercentileLimits)
{
    // 225 sites from 5878 to 5897 and one flyer at 6400.
    std::vector<test::Site> sites = test::gridSites(15, 10.0f, [](float, float) { return 0.0f; });
    for (std::size_t i = 0; i < sites.size(); ++i)
        sites[i].z = 5878.0f + static_cast<float>(i % 20);
    sites[100].z = 6400.0f;
    wafer w = test::makeWafer();
    test::loadSites(w, sites);

    // With 225 values p99 has rank 221.76. The flyer holds rank 224 and 5897 fills the ranks just
    // below it, so the flyer does not pull the limit up.
    const auto [lo, hi] = resolve(parseColorLimits("p1,p99"), w);
    EXPECT_GE(lo, 5878.0);
    EXPECT_LE(hi, 5897.0);
    const ColorScaleMapping mapping{lo, hi, {}};
    // The position is clamped to 1, so only above() tells the flyer from a value at the upper
    // limit.
    EXPECT_TRUE(mapping.above(6400.0));
    EXPECT_EQ(mapping.position(6400.0), 1.0);
    EXPECT_FALSE(mapping.above(5890.0));
    EXPECT_FALSE(mapping.below(5890.0));
}

TEST(ColorLimits, LimitsThatDoNotResolveToARangeRaise)
{
    // Named vectors, because the spans in the table only refer to their elements.
    const std::vector<float> values = {1, 2, 3};
    const std::vector<float> none;
    const struct {
        const char *name;
        ColorLimits limits;
        std::span<const float> values;
        double sigma;
    } cases[] = {
        {"reversed numbers", {{Kind::Number, 10}, {Kind::Number, 5}}, values, 1},
        {"equal percentiles", {{Kind::Percentile, 50}, {Kind::Percentile, 50}}, values, 1},
        {"no spread", {{Kind::Mean, -3}, {Kind::Mean, 3}}, values, 0},
        {"percentile of no values", {{Kind::Percentile, 1}, {Kind::Number, 5}}, none, 1},
    };
    for (const auto &c : cases)
        EXPECT_THROW(resolve(c.limits, c.values, 2.0, c.sigma), InvalidArgumentError) << c.name;
    // The loop above already requires these limits to raise; here the wording is compared.
    try {
        resolve({{Kind::Number, 10}, {Kind::Number, 5}}, values, 2.0, 1.0);
    } catch (const InvalidArgumentError &e) {
        EXPECT_STREQ(e.what(), "color limits: the lower limit 10 is not below the upper limit 5");
    }
}

} // namespace
