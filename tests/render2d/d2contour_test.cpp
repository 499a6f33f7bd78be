#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A 406 × 406 area with a disc of radius 200 for a 200 mm wafer: 2 units per mm around the
// centre (203, 203).
constexpr int Side = 406;
constexpr std::int16_t Radius = 200;
constexpr double Centre = 203;
constexpr double Scale = 2;

ContourResult drawContour(wafer &w, PlotSurface &surface, float distance, std::int16_t marks = None,
                          std::int16_t reso = HighQuality, Flag colored = ColorPlot)
{
    return w.D2Contour(surface, Radius, distance, marks, reso, colored, 0, 0, 0, 0, 0);
}

/*! \brief 25 sites on a 40 mm grid with the value a + x / b: a plane. */
wafer rampWafer(float a, float b)
{
    wafer w = makeWafer();
    loadSites(w, gridSites(5, 40.0f, [a, b](float x, float) { return a + x / b; }));
    return w;
}

/*! \brief \a n sites on a spiral within 90 mm of the centre. */
std::vector<Site> spiralSites(int n)
{
    std::vector<Site> sites;
    for (int i = 0; i < n; ++i) {
        const double r = 90.0 * std::sqrt((i + 0.5) / n);
        const double a = i * 2.399963;
        sites.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)),
                         static_cast<float>(i % 7)});
    }
    return sites;
}

/*!
 * \brief The contour lines drawn on a picture area, one entry per level in drawing order
 *        (the mean, the upper levels, the lower levels): after the disc's Refresh every level
 *        ends with one. Only for drawings without marks.
 */
std::vector<std::vector<RecordedCall>> levelLines(const RecordingSurface &surface)
{
    std::vector<std::vector<RecordedCall>> levels;
    int refreshes = 0;
    for (const RecordedCall &c : surface.calls()) {
        if (c.op == "Refresh") {
            if (++refreshes >= 2)
                levels.emplace_back();
        } else if (refreshes >= 2 && c.op == "Line") {
            levels.back().push_back(c);
        }
    }
    if (!levels.empty())
        levels.pop_back(); // opened by the last level's Refresh
    return levels;
}

/*! \brief The value of the grid's piecewise-linear surface at (x, y) mm, taken in the
 *         triangle that holds the point (or misses it by the least). */
double gridValueAt(const ConversionGrid &g, double x, double y)
{
    double best = -std::numeric_limits<double>::infinity();
    double value = std::numeric_limits<double>::quiet_NaN();
    for (const auto &t : g.triangles) {
        const auto p = [&](int k) {
            return static_cast<std::size_t>(t[static_cast<std::size_t>(k)]);
        };
        const double x1 = g.x[p(0)], y1 = g.y[p(0)];
        const double x2 = g.x[p(1)], y2 = g.y[p(1)];
        const double x3 = g.x[p(2)], y3 = g.y[p(2)];
        const double det = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
        const double l1 = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / det;
        const double l2 = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / det;
        const double l3 = 1 - l1 - l2;
        const double inside = std::min({l1, l2, l3});
        if (inside > best) {
            best = inside;
            value = l1 * g.value[p(0)] + l2 * g.value[p(1)] + l3 * g.value[p(2)];
        }
    }
    return value;
}

/*! \brief The level a contour segment was drawn for: the grid's value at its middle. */
double levelOf(const ConversionGrid &g, const RecordedCall &line)
{
    const double px = (line.args[0] + line.args[2]) / 2;
    const double py = (line.args[1] + line.args[3]) / 2;
    return gridValueAt(g, (px - Centre) / Scale, (Centre - py) / Scale);
}

TEST(D2Contour, GridSizeFollowsTheQualityAndTheSiteCount)
{
    const struct {
        const char *name;
        std::int16_t reso;
        int sites;
        int rings, points, triangles;
    } cases[] = {
        {"low quality", LowQuality, 49, 5, 121, 200},
        {"high quality", HighQuality, 49, 10, 441, 800},
        {"automatic, 25 sites", Automatic, 25, 2, 25, 32},
        {"automatic, 26 sites", Automatic, 26, 3, 49, 72},
        {"automatic, 361 sites", Automatic, 361, 9, 361, 648},
        {"automatic, 362 sites", Automatic, 362, 10, 441, 800},
        {"unknown size 7 taken as automatic", 7, 26, 3, 49, 72},
        {"unknown size -1 taken as automatic", -1, 100, 5, 121, 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer();
        loadSites(w, spiralSites(c.sites));
        const ConversionGrid g = w.BuildConversionGrid(c.reso);
        EXPECT_EQ(g.rings, c.rings);
        EXPECT_EQ(g.x.size(), static_cast<std::size_t>(c.points));
        EXPECT_EQ(g.value.size(), static_cast<std::size_t>(c.points));
        EXPECT_EQ(g.triangles.size(), static_cast<std::size_t>(c.triangles));
    }
}

TEST(D2Contour, RingPointsStartAtSixOClockAndRunCounterclockwise)
{
    wafer w = rampWafer(10, 40); // test diameter 194: ring i of 5 at 19.4·i mm
    const ConversionGrid g = w.BuildConversionGrid(LowQuality);
    const double r1 = 19.4;
    const struct {
        const char *name;
        std::size_t index;
        double x, y;
    } cases[] = {
        {"centre", 0, 0, 0},
        {"ring 1, point 0: 6 o'clock", 1, 0, -r1},
        {"ring 1, point 2: 3 o'clock", 3, r1, 0},
        {"ring 1, point 4: 12 o'clock", 5, 0, r1},
        {"ring 1, point 6: 9 o'clock", 7, -r1, 0},
        {"ring 2, point 0", 9, 0, -2 * r1},
        {"ring 5, point 10: 3 o'clock", 81 + 10, 5 * r1, 0},
        {"ring 5, last point: just before 6 o'clock", 120,
         -5 * r1 * std::sin(std::numbers::pi / 20), -5 * r1 * std::cos(std::numbers::pi / 20)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The angle is summed in single precision: a few microradians off on the outer ring.
        EXPECT_NEAR(g.x[c.index], c.x, 1e-3);
        EXPECT_NEAR(g.y[c.index], c.y, 1e-3);
        EXPECT_FLOAT_EQ(g.value[c.index], w.Interpolation(g.x[c.index], g.y[c.index]));
    }
}

TEST(D2Contour, TrianglesTileTheDiscBandByBand)
{
    wafer w = rampWafer(10, 40);
    const ConversionGrid g = w.BuildConversionGrid(HighQuality);
    ASSERT_EQ(g.triangles.size(), 8u * 10u * 10u);

    // Band 1: the centre with two neighbours of ring 1; band 2 starts at triangle 8, between
    // ring 1 (points 1 .. 8) and ring 2 (points 9 .. 24), the k > 0 triangle first.
    const struct {
        std::size_t index;
        std::array<std::int32_t, 3> points;
    } cases[] = {
        {0, {0, 1, 2}},    {7, {0, 8, 1}},   {8, {1, 9, 10}},  {9, {1, 2, 10}},
        {10, {2, 10, 11}}, {30, {8, 1, 24}}, {31, {1, 24, 9}}, {32, {9, 25, 26}}, // band 3 begins
    };
    for (const auto &c : cases)
        EXPECT_EQ(g.triangles[c.index], c.points) << "triangle " << c.index;

    // Together they cover the polygon of the outer ring exactly once.
    double covered = 0;
    for (const auto &t : g.triangles) {
        const auto x = [&](int k) { return double{g.x[static_cast<std::size_t>(t[k])]}; };
        const auto y = [&](int k) { return double{g.y[static_cast<std::size_t>(t[k])]}; };
        const double area =
            std::abs((x(1) - x(0)) * (y(2) - y(0)) - (x(2) - x(0)) * (y(1) - y(0))) / 2;
        EXPECT_GT(area, 1.0);
        covered += area;
    }
    double polygon = 0; // the outer ring's 80 points, 361 .. 440
    for (std::size_t k = 361; k <= 440; ++k) {
        const std::size_t next = k == 440 ? 361 : k + 1;
        polygon += (double{g.x[k]} * g.y[next] - double{g.x[next]} * g.y[k]) / 2;
    }
    EXPECT_NEAR(covered, polygon, 1e-6 * polygon);
}

TEST(D2Contour, LineDistanceIsAPercentageOfTheMeanTheExtremeOrTheRange)
{
    const struct {
        const char *name;
        float a, b; // values a + x / b, x = -80 .. 80 mm
        float distance;
        double mean, d;
        std::size_t upper, lower; // levels drawn above and below the mean
    } cases[] = {
        {"mean 10 on 8 .. 12: 1 % of the larger extreme", 10, 40, 1, 10, 0.12, 16, 16},
        {"mean -10 on -12 .. -8: 1 % of the extreme farther from 0", -10, 40, 1, -10, 0.12, 16, 16},
        {"mean 0.0001 on a range of 10: 1 % of the range", 0.0001f, 16, 1, 0.0001, 0.1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = rampWafer(c.a, c.b);
        ASSERT_NEAR(w.mean, c.mean, 1e-6);
        RecordingSurface surface(Side, Side);
        ASSERT_EQ(drawContour(w, surface, c.distance), ContourResult::Drawn);
        const ConversionGrid g = w.BuildConversionGrid(HighQuality);
        const auto levels = levelLines(surface);
        ASSERT_GE(levels.size(), 1u);
        ASSERT_FALSE(levels[0].empty());
        EXPECT_NEAR(levelOf(g, levels[0][0]), c.mean, 1e-4) << "the mean line";
        if (c.upper > 0) {
            EXPECT_EQ(levels.size(), 1 + c.upper + c.lower);
            ASSERT_FALSE(levels[1].empty());
            EXPECT_NEAR(levelOf(g, levels[1][0]) - c.mean, c.d, 1e-4) << "first upper line";
            ASSERT_FALSE(levels[1 + c.upper].empty());
            EXPECT_NEAR(c.mean - levelOf(g, levels[1 + c.upper][0]), c.d, 1e-4)
                << "first lower line";
        } else {
            ASSERT_GE(levels.size(), 2u);
            ASSERT_FALSE(levels[1].empty());
            EXPECT_NEAR(levelOf(g, levels[1][0]) - c.mean, c.d, 1e-4) << "first upper line";
        }
    }
}

TEST(D2Contour, LinesOfEveryLevelJoinAcrossTriangles)
{
    // Every segment end inside the grid meets the end of another segment of its level; only
    // ends on the outer chords (at least 97 · cos(pi / 80) mm from the centre) stay open.
    wafer w = sampleWafer();
    RecordingSurface surface(Side, Side);
    drawContour(w, surface, 0.25f);
    const auto levels = levelLines(surface);
    ASSERT_GT(levels.size(), 20u);
    const double border = Scale * 97 * std::cos(std::numbers::pi / 80) - 1e-3;
    std::size_t ends = 0;
    for (const auto &lines : levels) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (int end = 0; end < 2; ++end) {
                const double x = lines[i].args[2 * end];
                const double y = lines[i].args[2 * end + 1];
                if (std::hypot(x - Centre, y - Centre) >= border)
                    continue;
                bool joined = false;
                for (std::size_t j = 0; j < lines.size() && !joined; ++j) {
                    if (j == i)
                        continue;
                    for (int other = 0; other < 2; ++other)
                        joined = joined || std::hypot(lines[j].args[2 * other] - x,
                                                      lines[j].args[2 * other + 1] - y) < 1e-3;
                }
                EXPECT_TRUE(joined) << "open end at " << x << ", " << y;
                ++ends;
            }
        }
    }
    EXPECT_GT(ends, 500u);
}

TEST(D2Contour, ALevelThroughAVertexEndsItsSegmentsThere)
{
    // The centre site holds the mean, 10: the centre point of the grid carries exactly the
    // mean level, and the mean line passes through it.
    wafer w = rampWafer(10, 40);
    RecordingSurface surface(Side, Side);
    drawContour(w, surface, 1);
    const auto levels = levelLines(surface);
    ASSERT_FALSE(levels.empty());
    int endsAtCentre = 0; // of segments of some length, one from each side
    for (const RecordedCall &line : levels[0]) {
        const bool startsThere = line.args[0] == Centre && line.args[1] == Centre;
        const bool endsThere = line.args[2] == Centre && line.args[3] == Centre;
        if (startsThere != endsThere)
            ++endsAtCentre;
    }
    EXPECT_GE(endsAtCentre, 2);
}

TEST(D2Contour, ColoredOrBlackLinesWithTheMeanTwiceAsWide)
{
    const struct {
        const char *name;
        Flag colored;
        bool colorsShown;
    } cases[] = {{"colored", ColorPlot, true}, {"black and white", BWhitePlot, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = rampWafer(10, 40);
        RecordingSurface surface(Side, Side);
        drawContour(w, surface, 1, None, HighQuality, c.colored);
        const auto levels = levelLines(surface);
        ASSERT_EQ(levels.size(), 33u);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const Color expected = !c.colorsShown ? Black
                                   : k == 0       ? colorFromSingle(w.ColS2)
                                   : k <= 16      ? colorFromSingle(w.ColS1)
                                                  : colorFromSingle(w.ColS3);
            for (const RecordedCall &line : levels[k]) {
                ASSERT_EQ(line.color, expected) << "level " << k;
                ASSERT_EQ(line.state.drawWidth, k == 0 ? 2 : 1) << "level " << k;
            }
        }
        EXPECT_EQ(surface.DrawWidth(), 1);
    }
}

TEST(D2Contour, EqualValuesShowTheDiscAndMarksOnly)
{
    // The interpolation's rounding must not make a flat data set look uneven: no level line
    // and no plus, whether the sites or the conversion points are marked.
    const struct {
        const char *name;
        std::int16_t marks;
        int minus;
    } cases[] = {{"sites", Exact, 25}, {"conversion points", Converted, 441}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer();
        loadSites(w, gridSites(5, 40.0f, [](float, float) { return 5.0f; }));
        RecordingSurface surface(Side, Side);
        ASSERT_EQ(drawContour(w, surface, 1, c.marks), ContourResult::Drawn);
        EXPECT_EQ(surface.count("Circle"), 1u);
        int minus = 0;
        for (const RecordedCall &line : surface.callsNamed("Line")) {
            if (line.color == Red)
                continue; // the flat
            ASSERT_EQ(line.color, Black);
            ASSERT_EQ(line.args[1], line.args[3]) << "a minus, no level and no plus";
            ASSERT_EQ(line.args[2] - line.args[0], 6);
            ++minus;
        }
        EXPECT_EQ(minus, c.minus);
    }
}

TEST(D2Contour, MarksShowAMinusOrAPlusAtSitesOrConversionPoints)
{
    const struct {
        const char *name;
        std::int16_t marks;
        int minus;
    } cases[] = {{"exact", Exact, 49}, {"converted", Converted, 121}, {"none", None, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // 49 sites, values 10 + x / 40; the centre site (10) is at the mean.
        wafer w = makeWafer();
        loadSites(w, gridSites(7, 30.0f, [](float x, float) { return 10 + x / 40; }));
        RecordingSurface surface(Side, Side);
        drawContour(w, surface, 1, c.marks, LowQuality);
        std::vector<RecordedCall> lines = surface.callsNamed("Line");
        // The marks come last; each is a black minus of 6, and a plus adds its upright.
        int minus = 0;
        int plus = 0;
        std::set<std::pair<double, double>> centres;
        for (auto it = lines.rbegin(); it != lines.rend() && it->state.drawWidth == 1; ++it) {
            if (it->color != Black || it->state.foreColor != Black)
                break;
            if (it->args[1] == it->args[3]) {
                ++minus;
                EXPECT_EQ(it->args[2] - it->args[0], 6);
                centres.insert({it->args[0] + 3, it->args[1]});
            } else {
                ++plus;
                EXPECT_EQ(it->args[3] - it->args[1], 6);
            }
        }
        EXPECT_EQ(minus, c.minus);
        if (c.marks == Exact) {
            EXPECT_EQ(plus, 21) << "three columns right of the centre";
            EXPECT_TRUE(centres.count({Centre, Centre})) << "the centre site, at the mean";
            EXPECT_TRUE(centres.count({Centre + 60, Centre - 60}));
        }
    }
}

TEST(D2Contour, TooSmallADistanceDrawsOnlyTheDisc)
{
    // 0.001 % of 10 is below a ten-thousandth of the range (4), and so is 0.001 % of it.
    wafer w = rampWafer(10, 40);
    RecordingSurface surface(Side, Side);
    EXPECT_EQ(drawContour(w, surface, 0.001f, Exact), ContourResult::DistanceTooSmall);
    EXPECT_EQ(surface.count("Circle"), 1u);
    EXPECT_EQ(surface.count("Line"), 1u) << "the flat only: no line, no mark";
    EXPECT_STREQ(contourDistanceMessage(), "Difference of Mean, Maximum, and Minimum too small");
    EXPECT_STREQ(contourDistanceTitle(), "No Contour Plot possible");
}

TEST(D2Contour, NoWaferDiameterFailsBeforeAnythingIsDrawn)
{
    wafer w = rampWafer(10, 40);
    w.WafDiam = 0;
    RecordingSurface surface(Side, Side);
    EXPECT_THROW(drawContour(w, surface, 1), DivisionByZeroError);
    EXPECT_TRUE(surface.calls().empty());
}

TEST(D2Contour, AnUnknownGridSizeDrawsAsAutomatic)
{
    wafer w = makeWafer();
    loadSites(w, spiralSites(26));
    RecordingSurface automatic(Side, Side);
    RecordingSurface unknown(Side, Side);
    drawContour(w, automatic, 5, Converted, Automatic);
    drawContour(w, unknown, 5, Converted, 9);
    const auto expected = automatic.callsNamed("Line");
    const auto drawn = unknown.callsNamed("Line");
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k)
        ASSERT_EQ(drawn[k].args, expected[k].args) << "line " << k;
}

TEST(D2Contour, ALevelThatAStepNoLongerMovesEndsItsLoop)
{
    // Values 1e8 ± 80: a line distance of about 1 cannot move a level near 1e8 in single
    // precision (its spacing there is 8). One level is drawn above the mean and one below.
    wafer w = rampWafer(1e8f, 1);
    ASSERT_GT(w.mean, w.mini);
    ASSERT_LT(w.mean, w.maxi);
    RecordingSurface surface(Side, Side);
    ASSERT_EQ(drawContour(w, surface, 1e-6f), ContourResult::Drawn);
    EXPECT_EQ(levelLines(surface).size(), 3u);
}

TEST(D2Contour, PrintingDrawsIntoTheRectangleWithoutFlatAndWithWideMarks)
{
    wafer w = rampWafer(10, 40);
    RecordingSurface printer(8000, 8000, SurfaceKind::Printer, 1.0f);
    w.D2Contour(printer, 1500, 1, Exact, LowQuality, ColorPlot, 1000, 2000, 3000, 3000, 1);
    EXPECT_EQ(printer.count("Cls"), 0u);
    EXPECT_EQ(printer.count("FilledBox"), 0u);
    EXPECT_EQ(printer.count("Refresh"), 0u);
    const RecordedCall disc = printer.callsNamed("Circle").at(0);
    EXPECT_EQ(disc.args, (std::vector<double>{2500, 3500, 1500, 1500}));
    // The centre site's minus: 45 units on each side of (2500, 3500).
    const auto lines = printer.callsNamed("Line");
    bool centreMark = false;
    for (const RecordedCall &line : lines)
        centreMark = centreMark || line.args == std::vector<double>{2455, 3500, 2545, 3500};
    EXPECT_TRUE(centreMark);
}

TEST(D2Contour, FlatCutOfAPreviewEndsAtTheRectanglesBottom)
{
    // A picture area used as a print preview: the rectangle starts 100 units down. The cut
    // runs from the chord (ym + 0.96 · R = 300 + 192) to the bottom of the rectangle, 500.
    wafer w = rampWafer(10, 40);
    RecordingSurface preview(600, 600);
    w.D2Contour(preview, 200, 1, None, LowQuality, ColorPlot, 50, 100, 400, 400, 1);
    const auto cut = preview.callsNamed("FilledBox");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NEAR(cut[0].args[1], 492, 1e-3);
    EXPECT_EQ(cut[0].args[3], 500);
    EXPECT_EQ(cut[0].color, preview.BackColor());
}

TEST(D2Contour, ImageShowsTheLinesInTheirColorsOrInBlack)
{
    const struct {
        const char *name;
        Flag colored;
    } cases[] = {{"colored", ColorPlot}, {"black and white", BWhitePlot}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = sampleWafer();
        QImage image(Side, Side, QImage::Format_RGB32);
        PainterSurface surface(&image, SurfaceKind::PictureArea);
        surface.setFillStyle(FillSolid);
        drawContour(w, surface, 1, Exact, HighQuality, c.colored);
        surface.flush();

        std::set<QRgb> shown;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                shown.insert(image.pixel(x, y));
        std::set<QRgb> expected = {WhitePixel, rgbOf(Black), rgbOf(Red)};
        if (c.colored == ColorPlot) {
            for (const float color : {w.ColS1, w.ColS2, w.ColS3})
                expected.insert(rgbOf(colorFromSingle(color)));
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(image.pixel(2, 2), WhitePixel);
        EXPECT_EQ(image.pixel(203, 3), rgbOf(Black)) << "the disc's outline";
        EXPECT_GT(countColor(image, QRect(150, 395, 100, 1), rgbOf(Red)), 50) << "the flat";
        EXPECT_EQ(image.pixel(203, 403), WhitePixel) << "the outline is cut below the flat";
    }
}

} // namespace
