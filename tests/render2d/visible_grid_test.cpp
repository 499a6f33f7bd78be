// The 2D renderers at settings finer than their target's device pixels: the map's raster and the
// contour plot's levels and conversion grid are coarsened to what the device shows, before
// anything is computed; coarser settings draw exactly as asked.

#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr std::int16_t Colored = 5;
constexpr std::int16_t Sigma = 4;
constexpr double TestDiameter = 194;
constexpr float SmallestResolution = std::numeric_limits<float>::denorm_min();

/*! \brief Where a map is drawn: the whole surface, or a square of \a rectangle twips at the
 *         top left corner (printing). */
struct MapTarget {
    SurfaceKind kind = SurfaceKind::Other;
    float pixelSize = 15.0f;
    int width = 0, height = 0;
    float rectangle = 0;

    void draw(PlotSurface &surface, double resolution, std::int16_t style) const
    {
        wafer w = sampleWafer();
        if (rectangle > 0)
            w.D2Plot(surface, resolution, style, 1.0f, FlagFalse, 0, 0, rectangle, rectangle, 1);
        else
            w.D2Plot(surface, resolution, style, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
    }

    std::vector<RecordedCall> recorded(double resolution, std::int16_t style) const
    {
        RecordingSurface surface(width, height, kind, pixelSize);
        draw(surface, resolution, style);
        return surface.calls();
    }

    QImage rendered(double resolution, std::int16_t style) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        PainterSurface surface(&image);
        surface.setFillStyle(FillSolid);
        draw(surface, resolution, style);
        surface.flush();
        return image;
    }
};

/*! \brief The distinct x of every cell corner drawn: the raster's node columns. */
std::size_t nodeColumns(const std::vector<RecordedCall> &calls)
{
    return distinctX(calls).size();
}

TEST(VisibleGrid2D, TinyResolutionDrawsTheMapOfOneCellPerDevicePixel)
{
    // The finest raster a map of p pixels (the smaller side less 6) shows has p / 2 cells on
    // each side of the centre, at most 100, of test_diam / (2 · cells) mm.
    const struct {
        const char *name;
        MapTarget target;
        std::int16_t style;
        double tiny;
        double finest;
        std::size_t columns;
    } cases[] = {
        {"126 px: 60 cells each side",
         {SurfaceKind::Other, 15, 126, 126},
         Colored,
         0.001,
         TestDiameter / 120,
         121},
        {"sigma map at the smallest positive float",
         {SurfaceKind::Other, 15, 126, 126},
         Sigma,
         SmallestResolution,
         TestDiameter / 120,
         121},
        {"the height limits: 206 × 126",
         {SurfaceKind::Other, 15, 206, 126},
         Colored,
         1e-30,
         TestDiameter / 120,
         121},
        {"an odd count: 125 px show 59 each side",
         {SurfaceKind::Other, 15, 125, 125},
         Colored,
         0.001,
         TestDiameter / 118,
         119},
        {"406 px: the finest raster of 200 cells",
         {SurfaceKind::Other, 15, 406, 406},
         Colored,
         1e-30,
         TestDiameter / 200,
         201},
        {"printer: 600 twips are 125 of its pixels",
         {SurfaceKind::Printer, 4.8f, 2550, 3300, 600},
         Colored,
         0.001,
         TestDiameter / 118,
         119},
        {"screen rectangle: 600 twips are 40 pixels",
         {SurfaceKind::PictureArea, 15, 400, 300, 600},
         Colored,
         0.001,
         TestDiameter / 34,
         35},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RecordedCall> tiny = c.target.recorded(c.tiny, c.style);
        const std::vector<RecordedCall> finest = c.target.recorded(c.finest, c.style);
        EXPECT_EQ(firstDifference(tiny, finest), std::nullopt);
        EXPECT_EQ(nodeColumns(finest), c.columns);
        if (c.target.kind == SurfaceKind::Other) {
            EXPECT_TRUE(c.target.rendered(c.tiny, c.style) == c.target.rendered(c.finest, c.style));
        }
    }
}

TEST(VisibleGrid2D, ResolutionsWithCellsOfAtLeastAPixelKeepTheirRaster)
{
    const struct {
        const char *name;
        int side;
        double resolution;
        std::size_t columns; // 2n + 1
    } cases[] = {
        {"206 px, 0.97 mm: 200 cells of one pixel each", 206, 0.97, 201},
        {"205 px, 0.97 mm: 199 pixels hold 198 cells", 205, 0.97, 199},
        {"126 px, 5 mm: coarser than the pixels, as asked", 126, 5.0, 39},
        {"126 px, 1.62 mm: 60 cells each side fit", 126, 1.62, 121},
        {"126 px, 1.6 mm: 61 do not", 126, 1.6, 121},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const MapTarget target{SurfaceKind::Other, 15, c.side, c.side};
        EXPECT_EQ(nodeColumns(target.recorded(c.resolution, Colored)), c.columns);
    }
    // Within the pixels the resolution is kept: 1.62 mm is not replaced by the finest raster.
    const MapTarget target{SurfaceKind::Other, 15, 126, 126};
    EXPECT_NE(firstDifference(target.recorded(1.62, Colored),
                              target.recorded(TestDiameter / 120, Colored)),
              std::nullopt);
    EXPECT_EQ(firstDifference(target.recorded(1.6, Colored),
                              target.recorded(TestDiameter / 120, Colored)),
              std::nullopt);
}

/*! \brief The levels a contour drawing on a picture area traced, the mean's included: after
 *         the Refresh of the clearing and the one of the disc, every level ends with one. */
std::size_t levelCount(const RecordingSurface &surface)
{
    return surface.count("Refresh") - 2;
}

TEST(VisibleGrid2D, ContourLevelsAreNoMoreThanTheDiscsDevicePixels)
{
    // The sample's mean lies below its maximum: the line distance is that share of the maximum.
    // A disc of radius 200 is 400 device pixels across.
    const wafer probe = sampleWafer();
    const double span = double{probe.maximal} - probe.mini;
    const struct {
        const char *name;
        float percent;
        bool merged;
    } cases[] = {
        {"1 %: every level", 1.0f, false},
        {"0.1 %: about 130 levels, every one", 0.1f, false},
        {"0.002 %: thousands of levels merge", 0.002f, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = sampleWafer();
        RecordingSurface surface(406, 406, SurfaceKind::PictureArea);
        ASSERT_EQ(w.D2Contour(surface, 200, c.percent, None, HighQuality, ColorPlot, 0, 0, 0, 0, 0),
                  ContourResult::Drawn);
        const double asked = span / (probe.maxi * c.percent / 100.0);
        const auto levels = static_cast<double>(levelCount(surface));
        if (c.merged) {
            // At most one level per pixel, the mean and a level cut short at either end.
            EXPECT_LE(levels, 400 + 2);
            EXPECT_GE(levels, 200);
        } else {
            EXPECT_NEAR(levels, asked, 2.0);
        }
    }
}

TEST(VisibleGrid2D, ADiscWithoutPixelsDrawsTheMeanAloneEvenUnderHugePlotLimits)
{
    // No pixel shows a second level. Under an upper plot limit near the largest single the
    // line distance is 1 % of that range, and merging its levels must stay within single
    // precision.
    for (const float upper : {0.0f, 3e38f}) {
        SCOPED_TRACE(upper);
        wafer w = sampleWafer();
        if (upper > 0)
            w.setMaximalMinial(upper, 0.0f);
        RecordingSurface surface(20, 20, SurfaceKind::PictureArea);
        ASSERT_EQ(w.D2Contour(surface, 0, 1.0f, None, HighQuality, ColorPlot, 0, 0, 0, 0, 0),
                  ContourResult::Drawn);
        EXPECT_EQ(levelCount(surface), 1u);
    }
}

TEST(VisibleGrid2D, ConversionPointsOfATinyDiscStayAPixelApart)
{
    // The outer ring of r rings holds 8r points on a circle of the test radius (0.97 of the
    // disc's): at most one per device pixel of its circumference.
    const struct {
        std::int16_t radius;
        std::size_t points; // (2r + 1)²
    } cases[] = {{20, 441}, {8, 169}, {3, 25}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radius);
        wafer w = sampleWafer();
        RecordingSurface surface(2 * c.radius + 12, 2 * c.radius + 12, SurfaceKind::Other);
        w.D2Contour(surface, c.radius, 1.0f, Converted, HighQuality, ColorPlot, 0, 0, 0, 0, 0);
        // Each point is marked by a black minus sign 6 units wide.
        std::size_t marks = 0;
        for (const RecordedCall &line : surface.callsNamed("Line"))
            marks += line.color == Black && line.args[1] == line.args[3] &&
                             line.args[2] - line.args[0] == 6
                         ? 1
                         : 0;
        EXPECT_EQ(marks, c.points);
    }
}

} // namespace
