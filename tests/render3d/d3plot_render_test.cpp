// The relief drawn on an image, checked against the cells the same drawing records.

#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPolygon>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int Width = 500;
constexpr int Height = 400;

/*! \brief The sample as a relief, style 1, fwscal 30, grid 5 mm, at the given angles. */
void drawRelief(PlotSurface &surface, float alp, float phi, float thet)
{
    wafer w = sampleWafer();
    w.D3Plot(surface, 5, 5, 30, alp, phi, thet, 1, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
}

QImage renderedRelief(float alp, float phi, float thet)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    PainterSurface surface(&image);
    drawRelief(surface, alp, phi, thet);
    surface.flush();
    return image;
}

QPolygon polygonOf(const RecordedCall &call)
{
    QPolygon polygon;
    for (const DevicePoint &p : call.points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

/*! \brief True when any of the 5 × 5 pixels around \a c lies inside \a polygon; with \a all,
 *         only when every one does. */
bool around(const QPolygon &polygon, QPoint c, bool all)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (polygon.containsPoint(c + QPoint(dx, dy), Qt::OddEvenFill) != all)
                return !all;
        }
    }
    return all;
}

TEST(D3PlotRendered, NearestCellsShowTheirFillColor)
{
    RecordingSurface recorded(Width, Height, SurfaceKind::Other);
    drawRelief(recorded, 30, 0, 30);
    const std::vector<RecordedCall> cells = recorded.callsNamed("Polygon");
    ASSERT_EQ(cells.size(), 42u * 42u);
    const QImage image = renderedRelief(30, 0, 30);

    // The near half of the grid (rows 21 .. 41) is drawn last; a cell's middle counts when no
    // later cell covers it. The nearest rows lie outside the wafer and are blank (white).
    int checked = 0;
    int colored = 0;
    for (std::size_t k = cells.size() / 2; k < cells.size(); ++k) {
        const QPolygon own = polygonOf(cells[k]);
        const QPoint c = own.boundingRect().center();
        if (!around(own, c, true))
            continue;
        bool covered = false;
        for (std::size_t later = k + 1; later < cells.size() && !covered; ++later) {
            const QPolygon other = polygonOf(cells[later]);
            covered =
                other.boundingRect().adjusted(-3, -3, 3, 3).contains(c) && around(other, c, false);
        }
        if (covered)
            continue;
        EXPECT_EQ(image.pixel(c), rgbOf(cells[k].state.fillColor)) << "cell " << k;
        ++checked;
        colored += cells[k].state.fillColor != White ? 1 : 0;
    }
    EXPECT_GE(checked, 200);
    EXPECT_GE(colored, 120);
    EXPECT_EQ(image.pixel(2, 2), WhitePixel) << "above the relief stays clear";
}

TEST(D3PlotRendered, ReliefStaysInsideTheAreaAndReachesTheBottom)
{
    const QImage image = renderedRelief(30, 0, 30);
    const QRect painted = paintedBounds(image);
    EXPECT_GE(painted.left(), 3);
    EXPECT_LE(painted.right(), Width - 3);
    EXPECT_EQ(painted.bottom(), Height - 1);
    EXPECT_GT(painted.height(), Height / 2);
}

} // namespace
