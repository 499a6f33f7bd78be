// The 3D renderers at settings finer than their target's device pixels: the relief's grid is
// coarsened to cells of a device pixel before anything is computed, coarser grids draw exactly
// as asked, and a bar that a nearer bar paints over pixel for pixel is not drawn.

#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <limits>
#include <set>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr float SmallestSpacing = std::numeric_limits<float>::denorm_min();

/*! \brief A relief of the sample: the view, the style and the area; the spacings are given
 *         per drawing. */
struct Relief {
    float alp = 0, phi = 0, thet = 90;
    std::int16_t style = 1;
    int width = 0, height = 0;

    void draw(PlotSurface &surface, float resx, float resy) const
    {
        wafer w = sampleWafer();
        w.D3Plot(surface, resx, resy, 40, alp, phi, thet, style, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
    }

    std::vector<RecordedCall> recorded(float resx, float resy) const
    {
        RecordingSurface surface(width, height, SurfaceKind::Other);
        draw(surface, resx, resy);
        return surface.calls();
    }

    QImage rendered(float resx, float resy) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        PainterSurface surface(&image);
        surface.setFillStyle(FillSolid);
        draw(surface, resx, resy);
        surface.flush();
        return image;
    }
};

std::size_t polygonCount(const std::vector<RecordedCall> &calls)
{
    std::size_t n = 0;
    for (const RecordedCall &c : calls)
        n += c.op == "Polygon" ? 1 : 0;
    return n;
}

/*! \brief The spacing for which the relief lays out \a n nodes on each side of the centre of
 *         the sample's 194 mm test circle: round(97 / res + 2) = n. */
float spacingForNodes(int n)
{
    return static_cast<float>(194.0 / (2.0 * (n - 2)));
}

TEST(VisibleGrid3D, TinySpacingDrawsTheReliefOfOneCellPerDevicePixel)
{
    // Seen from above without turning on an area the width limits, a grid of n nodes on each
    // side spans the width less 6 pixels: n = 100 nodes make cells of 201 / 200 pixels, 101
    // would make them smaller than a pixel.
    const float finest = spacingForNodes(100);
    const struct {
        const char *name;
        std::int16_t style;
        float resx, resy;
        float finestX, finestY;
    } cases[] = {
        {"0.001 mm both ways", 1, 0.001f, 0.001f, finest, finest},
        {"sigma colors at the smallest positive float", 4, SmallestSpacing, SmallestSpacing, finest,
         finest},
        {"only x finer than a pixel: y keeps its 5 mm", 1, 0.001f, 5.0f, finest, 5.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Relief r;
        r.style = c.style;
        r.width = 207;
        r.height = 300;
        const std::vector<RecordedCall> tiny = r.recorded(c.resx, c.resy);
        EXPECT_EQ(firstDifference(tiny, r.recorded(c.finestX, c.finestY)), std::nullopt);
        EXPECT_TRUE(r.rendered(c.resx, c.resy) == r.rendered(c.finestX, c.finestY));
    }
}

TEST(VisibleGrid3D, TinySpacingsAgreeInEveryView)
{
    const struct {
        const char *name;
        float alp, phi, thet;
        bool columnsShow; // grid not turned: node columns lie at whole-pixel distances
    } cases[] = {
        {"a newly placed control's view", 40, 40, 35, false},
        {"turned, seen from 30 degrees", 30, 0, 30, false},
        {"not turned, seen from 35 degrees", 0, 0, 35, true},
        {"from the side", 10, 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Relief r;
        r.alp = c.alp;
        r.phi = c.phi;
        r.thet = c.thet;
        r.width = 200;
        r.height = 160;
        const std::vector<RecordedCall> tiny = r.recorded(0.001f, 0.001f);
        EXPECT_EQ(firstDifference(tiny, r.recorded(1e-20f, 1e-20f)), std::nullopt);
        // Cells of at least a pixel in the plane of the grid, which fits across the width.
        const std::size_t cells = polygonCount(tiny);
        EXPECT_LE(cells, static_cast<std::size_t>(r.width * r.width));
        if (c.columnsShow) {
            std::set<std::int32_t> xs;
            for (const RecordedCall &call : tiny)
                for (const DevicePoint &p : call.points)
                    xs.insert(p.x);
            // 2n cells on each axis: 2n + 1 distinct columns, each cell at least a pixel wide
            // and less than two.
            std::size_t across = 0;
            while ((across + 1) * (across + 1) <= cells)
                ++across;
            EXPECT_EQ(across * across, cells);
            EXPECT_EQ(xs.size(), across + 1);
            EXPECT_LT(static_cast<double>(*xs.rbegin() - *xs.begin()) / across, 2.0);
        }
    }
}

TEST(VisibleGrid3D, SpacingsWithCellsOfAtLeastAPixelKeepTheirGrid)
{
    // Seen from above on a tall area: cells of (width - 6) / (2n) pixels.
    const struct {
        const char *name;
        int width;
        float res;
        std::size_t across; // cells along each axis: 2n
    } cases[] = {
        {"5 mm on 48 px: 21 nodes, one pixel each cell", 48, 5.0f, 42},
        {"5 mm on 47 px: 41 pixels hold 20 nodes", 47, 5.0f, 40},
        {"1 mm on 406 px: 99 nodes of two pixels", 406, 1.0f, 198},
        {"0.5 mm on 207 px: 100 nodes", 207, 0.5f, 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Relief r;
        r.width = c.width;
        r.height = 1000;
        EXPECT_EQ(polygonCount(r.recorded(c.res, c.res)), c.across * c.across);
    }
}

/*! \brief Bars seen in the view of a newly placed control, 2 × 2 mm, on a 400 × 300 area. */
std::vector<RecordedCall> recordedBars(wafer w, float beam = 1.0f)
{
    RecordingSurface surface(400, 300, SurfaceKind::PictureArea);
    w.D2BeamPlot(surface, beam, beam, 4, 40, 40, 35, FlagFalse, 0, 0, 0, 0, 0);
    return surface.calls();
}

QImage renderedBars(wafer w)
{
    QImage image(400, 300, QImage::Format_RGB32);
    PainterSurface surface(&image);
    surface.setFillStyle(FillSolid);
    w.D2BeamPlot(surface, 1, 1, 4, 40, 40, 35, FlagFalse, 0, 0, 0, 0, 0);
    surface.flush();
    return image;
}

TEST(VisibleGrid3D, ABarANearerBarCoversPixelForPixelIsNotDrawn)
{
    // Twelve sites at distinct depths; the copies of four of them stand exactly where they
    // do, so they are drawn once: the same calls and the same picture as without the copies.
    std::vector<Site> sites;
    sites.reserve(12);
    for (int k = 0; k < 12; ++k)
        sites.push_back({static_cast<float>(7 * (k % 5) - 14), static_cast<float>(9 * k - 50),
                         static_cast<float>(10 + k)});
    std::vector<Site> withCopies = sites;
    withCopies.reserve(sites.size() + 4);
    for (const int k : {0, 3, 4, 11})
        withCopies.push_back(sites[static_cast<std::size_t>(k)]);
    wafer single = makeWafer();
    loadSites(single, sites);
    wafer copied = makeWafer();
    loadSites(copied, withCopies);

    const std::vector<RecordedCall> calls = recordedBars(single);
    EXPECT_EQ(firstDifference(recordedBars(copied), calls), std::nullopt);
    EXPECT_TRUE(renderedBars(copied) == renderedBars(single));
    EXPECT_EQ(polygonCount(calls), 12u * 3u) << "the top and two sides of every bar";
}

TEST(VisibleGrid3D, BarsThatMeetInWholePixelsAreDrawnOnce)
{
    // 100 sites within 2 mm of the centre under footprints of 6 m: the wafer is a few pixels
    // wide and the bars' corners lie within a tenth of a pixel of each other, so nearly all of
    // them round to the corners of a nearer bar.
    std::vector<Site> sites = gridSites(10, 0.2f, [](float x, float y) { return 50 + x + y; });
    wafer w = makeWafer();
    loadSites(w, sites);
    const std::size_t faces = polygonCount(recordedBars(w, 3000.0f));
    EXPECT_GT(faces, 0u);
    EXPECT_LT(faces, 100u * 3u / 4u);
}

} // namespace
