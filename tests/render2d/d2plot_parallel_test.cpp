// The map of a large raster has its nodes interpolated on all cores before the walk. Inside the
// work of a parallelFor the same drawing interpolates each node where the walk needs it, on
// one thread: both must draw the same, call for call and pixel for pixel.

#include "model/parallel.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr std::int16_t Colored = 5;
constexpr std::int16_t Sigma = 4;

/*! \brief 32,767 sites on a sunflower spiral over a 300 mm wafer, a bowl with a ripple as
 *         values: the largest data set a wafer holds, as the benchmarks draw it. */
wafer largeWafer()
{
    constexpr int count = 32767;
    const double goldenAngle = std::numbers::pi * (3.0 - std::sqrt(5.0));
    std::vector<Site> sites;
    for (int i = 0; i < count; ++i) {
        const double r = 150.0 * std::sqrt((i + 0.5) / count);
        const double x = r * std::cos(i * goldenAngle);
        const double y = r * std::sin(i * goldenAngle);
        const double z = 100.0 + 0.0004 * r * r + 2.0 * std::sin(x / 11.0) * std::cos(y / 17.0);
        sites.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    }
    wafer w = makeWafer(300.0f, 300.0f);
    BoundedArray<float> xs, ys, zs;
    toArrays(sites, 1, xs, ys, zs);
    EXPECT_EQ(FillWaferData(FlagFalse, w, xs, ys, zs), LoadOk);
    return w;
}

/*! \brief The sample with a neighbour index left from 100 sites while only the lower 50 are
 *         stored: nodes whose search meets the upper half of the index fail to interpolate. */
wafer waferWithStaleIndex()
{
    wafer w = makeWafer();
    const std::vector<Site> sites =
        gridSites(10, 15.0f, [](float x, float y) { return 100.0f + 0.05f * x - 0.03f * y; });
    loadSites(w, sites);
    w.reset();
    w.SetNop(50);
    for (std::size_t k = 0; k < 50; ++k)
        w.SetGridValue(sites[k].x, sites[k].y, sites[k].z);
    return w;
}

/*! \brief Runs \a draw inside the work of a parallelFor, where nested loops run in order. */
void drawInOrder(const std::function<void()> &draw)
{
    parallelFor(1, [&](std::size_t) {
        EXPECT_EQ(parallelWidth(), 1u);
        draw();
    });
}

struct MapCase {
    const char *name;
    std::function<wafer()> data;
    double resolution;
    double side;      // the square surface, in device pixels
    SurfaceKind kind; // a picture area is refreshed row by row
    std::int16_t style;
};

TEST(D2PlotParallel, RecordsTheSameCallsAsTheDrawingInOrder)
{
    const MapCase cases[] = {
        {"sample, colored", [] { return sampleWafer(); }, 2.0, 406, SurfaceKind::PictureArea,
         Colored},
        {"sample, sigma", [] { return sampleWafer(); }, 2.0, 406, SurfaceKind::Other, Sigma},
        {"32,767 sites, finest raster", largeWafer, 0.01, 1000, SurfaceKind::PictureArea, Colored},
        {"32,767 sites, sigma", largeWafer, 0.01, 1000, SurfaceKind::Other, Sigma},
        {"failing nodes", waferWithStaleIndex, 2.0, 406, SurfaceKind::PictureArea, Colored},
    };
    for (const MapCase &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = c.data();
        const auto draw = [&](RecordingSurface &surface) {
            w.D2Plot(surface, c.resolution, c.style, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
        };
        RecordingSurface parallel(c.side, c.side, c.kind);
        draw(parallel);
        RecordingSurface inOrder(c.side, c.side, c.kind);
        drawInOrder([&] { draw(inOrder); });

        EXPECT_GT(parallel.count("Polygon"), 1000u);
        const std::optional<std::size_t> difference =
            firstDifference(parallel.calls(), inOrder.calls());
        EXPECT_FALSE(difference.has_value()) << "first different call: " << difference.value_or(0);
    }
}

TEST(D2PlotParallel, FailingNodesLeaveTheirCellsOut)
{
    // The failures must have happened for the comparison above to cover them: cells at failed
    // nodes are not painted.
    RecordingSurface healthy(406, 406);
    wafer sample = sampleWafer();
    sample.D2Plot(healthy, 2.0, Colored, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
    RecordingSurface failing(406, 406);
    wafer stale = waferWithStaleIndex();
    stale.D2Plot(failing, 2.0, Colored, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
    EXPECT_LT(failing.count("Polygon") + 500, healthy.count("Polygon"));
}

/*! \brief The map of 32,767 sites on a 1000-pixel image of \a format. */
QImage largeMapImage(QImage::Format format, bool inOrder)
{
    wafer w = largeWafer();
    QImage image(1000, 1000, format);
    PainterSurface surface(&image);
    surface.setFillStyle(FillSolid);
    const auto draw = [&] {
        w.D2Plot(surface, 0.01, Colored, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
        surface.flush();
    };
    if (inOrder)
        drawInOrder(draw);
    else
        draw();
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(D2PlotParallel, PaintsTheSameImageAsTheDrawingInOrderAndAsQPainter)
{
    // RGB32 takes the cells straight into the image; non-premultiplied ARGB32 leaves them to
    // QPainter's fillRect.
    const QImage parallel = largeMapImage(QImage::Format_RGB32, false);
    EXPECT_TRUE(parallel == largeMapImage(QImage::Format_RGB32, true));
    EXPECT_TRUE(parallel == largeMapImage(QImage::Format_ARGB32, false));
    EXPECT_NE(parallel.pixel(500, 300), qRgb(255, 255, 255)) << "the map is drawn";
}

} // namespace
