/*
 * Checks the two steps from a value to its color. ColorScaleMapping turns a value into a position
 * from 0 to 1 within its limits, optionally with a centre fixed at 0.5, and ColorMap turns a
 * position into a color, either directly with at() or in a number of equal bands with band(). Maps
 * are looked up by name: named() gives null for an unknown name and byName() raises. The last test
 * joins both steps.
 */
#include <QuorvelPlots/color_map.h>

#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace quorvel;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ColorMap, EndsAndMiddleAreTheReferenceTableEntries)
{
    // Entries 0 and 255 of the published 256-entry tables rounded to 8 bits, and the middle
    // halfway between entries 127 and 128.
    const struct {
        // Positions outside 0 to 1 take the end colors, as -3 and 7 show.
        const char *map;
        double t;
        Color expected;
    } cases[] = {
        {"viridis", 0.0, rgb(68, 1, 84)},     {"viridis", 0.5, rgb(33, 144, 140)},
        {"viridis", 1.0, rgb(253, 231, 37)},  {"cividis", 0.0, rgb(0, 34, 78)},
        {"cividis", 0.5, rgb(124, 123, 120)}, {"cividis", 1.0, rgb(254, 232, 56)},
        {"coolwarm", 0.0, rgb(59, 76, 192)},  {"coolwarm", 0.5, rgb(221, 221, 221)},
        {"coolwarm", 1.0, rgb(180, 4, 38)},   {"viridis", -3.0, rgb(68, 1, 84)},
        {"viridis", 7.0, rgb(253, 231, 37)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.map) + " at " + std::to_string(c.t));
        const ColorMap *map = ColorMap::named(c.map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->at(c.t), c.expected);
    }
}

TEST(ColorMap, ClassicHasTheTenIntervalColorsHighestValueFirst)
{
    // Position t falls into interval floor(10 t), counted from the low end, while col1 belongs to
    // the high end. So 0.55 is interval 5 and takes col5, and 0.95 is interval 9 and takes col1.
    // Position 1.0 would be interval 10 and is counted with the last one.
    const ColorMap &classic = ColorMap::byName("classic");
    const wafer defaults;
    EXPECT_TRUE(classic.discrete());
    EXPECT_EQ(classic.size(), 10);
    EXPECT_EQ(classic.at(1.0), colorFromSingle(defaults.col1));
    EXPECT_EQ(classic.at(0.95), colorFromSingle(defaults.col1));
    EXPECT_EQ(classic.at(0.55), colorFromSingle(defaults.col5));
    EXPECT_EQ(classic.at(0.0), colorFromSingle(defaults.col10));

    // A map built from a wafer takes the colors of that wafer instead of the defaults.
    wafer own;
    own.col1 = singleFromColor(rgb(1, 2, 3));
    own.col10 = singleFromColor(rgb(4, 5, 6));
    const ColorMap mine = ColorMap::classic(own);
    EXPECT_EQ(mine.at(1.0), rgb(1, 2, 3));
    EXPECT_EQ(mine.at(0.0), rgb(4, 5, 6));
    // With as many bands as the map has colors, banding must change nothing, at the interval
    // borders too.
    for (const double t : {0.0, 0.05, 0.1, 0.35, 0.5, 0.99, 1.0})
        EXPECT_EQ(classic.band(t, 10), classic.at(t)) << t;
}

TEST(ColorMap, BandsTakeEvenlySpacedTableColorsWithTheEndsAtTheEnds)
{
    const ColorMap &viridis = ColorMap::byName("viridis");
    EXPECT_EQ(viridis.band(0.0, 10), viridis.at(0.0));
    // 0.09 is still in the first of ten bands, and a band has one color throughout.
    EXPECT_EQ(viridis.band(0.09, 10), viridis.at(0.0));
    EXPECT_EQ(viridis.band(1.0, 10), viridis.at(1.0));
    // Band 1 of 10 is table entry 28 (1/9 of the way).
    EXPECT_EQ(viridis.band(0.15, 10), rgb(72, 40, 120));
    // A single band has no second end to space the colors towards, so the whole range shares one
    // color.
    EXPECT_EQ(viridis.band(0.0, 1), viridis.band(1.0, 1));
    EXPECT_THROW(viridis.band(0.5, 0), InvalidArgumentError);
    EXPECT_THROW(viridis.band(nan, 5), InvalidArgumentError);
    EXPECT_THROW(viridis.at(nan), InvalidArgumentError);
}

TEST(ColorMap, NamesListEveryMapAndOnlyThose)
{
    // A new map has to be added here and in the error text below, which lists the names in order.
    ASSERT_EQ(colorMapNames().size(), 4u);
    EXPECT_EQ(colorMapNames().front(), "viridis");
    for (const std::string_view name : colorMapNames()) {
        const ColorMap *map = ColorMap::named(name);
        ASSERT_NE(map, nullptr) << name;
        EXPECT_EQ(map->name(), name);
        EXPECT_EQ(map->diverging(), name == "coolwarm") << name;
    }
    EXPECT_EQ(ColorMap::named("Viridis"), nullptr);
    try {
        ColorMap::byName("jet");
        FAIL() << "no error";
    } catch (const InvalidArgumentError &e) {
        EXPECT_STREQ(e.what(),
                     "'jet' is not a color map; use viridis, cividis, coolwarm or classic");
    }
}

TEST(ColorScaleMapping, PositionsWithAndWithoutACentre)
{
    // With a centre, both sides use the scale of the longer distance only when the centre lies
    // outside the limits. From 1 to 5 around 0 that distance is 5, so 1 lands at 0.5 + 1 / (2 × 5)
    // = 0.6. With the centre inside, each side fills its own half: from -1 to 4, -0.5 lands at
    // 0.25 and 2 at 0.75. A flat range gives 0.5 for a value outside it too.
    const struct {
        const char *name;
        ColorScaleMapping mapping;
        double value;
        double expected;
    } cases[] = {
        {"linear low end", {10.0, 20.0, {}}, 10.0, 0.0},
        {"linear middle", {10.0, 20.0, {}}, 12.5, 0.25},
        {"linear clamps above", {10.0, 20.0, {}}, 99.0, 1.0},
        {"linear clamps below", {10.0, 20.0, {}}, -99.0, 0.0},
        {"centre maps to the middle", {-1.0, 4.0, 0.0}, 0.0, 0.5},
        {"short side scaled to its half", {-1.0, 4.0, 0.0}, -0.5, 0.25},
        {"long side scaled to its half", {-1.0, 4.0, 0.0}, 2.0, 0.75},
        {"centred clamps above", {-1.0, 4.0, 0.0}, 10.0, 1.0},
        {"centred clamps below", {-1.0, 4.0, 0.0}, -10.0, 0.0},
        {"centre below the range", {1.0, 5.0, 0.0}, 1.0, 0.6},
        {"centre above the range", {-5.0, -1.0, 0.0}, -1.0, 0.4},
        {"flat range", {3.0, 3.0, {}}, 7.0, 0.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.mapping.position(c.value), c.expected) << c.name;
    // NaN passes through here, whereas ColorMap::at() raises on it, so a caller must sort out NaN
    // before asking for a color.
    EXPECT_TRUE(std::isnan(ColorScaleMapping{}.position(nan)));

    // Both tests are strict: a value equal to a limit is not beyond it.
    const ColorScaleMapping m{10.0, 20.0, {}};
    EXPECT_TRUE(m.below(9.99));
    EXPECT_FALSE(m.below(10.0));
    EXPECT_TRUE(m.above(20.01));
    EXPECT_FALSE(m.above(20.0));
}

TEST(ColorScaleMapping, DivergingMapIsNeutralAtItsCentre)
{
    // Asymmetric around the centre: the centre still lands on the map's light grey.
    const ColorScaleMapping m{-2.0, 7.0, 0.0};
    const Color c = ColorMap::byName("coolwarm").at(m.position(0.0));
    EXPECT_GT(redOf(c), 200);
    EXPECT_LE(std::abs(redOf(c) - greenOf(c)), 3);
    EXPECT_LE(std::abs(greenOf(c) - blueOf(c)), 3);
    const Color low = ColorMap::byName("coolwarm").at(m.position(-2.0));
    const Color high = ColorMap::byName("coolwarm").at(m.position(7.0));
    EXPECT_GT(blueOf(low), redOf(low));
    EXPECT_GT(redOf(high), blueOf(high));
}

} // namespace
