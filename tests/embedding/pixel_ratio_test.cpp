// The drawing area at the screen's pixel ratio (the suite also runs on a screen scaled by two):
// the modern figure is drawn in the screen's own pixels, the classic picture one pixel per
// widget pixel, scaled up by Qt as before, and the readout maps the pointer onto the modern map.

#include "embedding_support.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/map_plot_control.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief A host window: a control in a layout with other widgets, shown, the sample loaded. */
struct HostWindow {
    QMainWindow window;
    PlotControl *control = nullptr;

    explicit HostWindow(const QString &className)
    {
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(new QLabel(QStringLiteral("Lot 7"), central));
        std::unique_ptr<PlotControl> placed = createPlaced(className, liveHost());
        control = placed.release();
        layout->addWidget(control, 1); // the layout's widget owns the control
        layout->addWidget(new QPushButton(QStringLiteral("Next wafer"), central));
        window.setCentralWidget(central);
        window.resize(760, 620);
        window.show();
        settle();
        loadSample(*control);
    }
};

/*! \brief The 2 x 2 blocks of \a image, at even positions, whose pixels are not all alike: none
 *         in a picture scaled up from half its pixels. */
int mixedBlocks(const QImage &image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                             image.pixel(x + 1, y + 1) != p
                         ? 1
                         : 0;
        }
    return mixed;
}

/*! \brief The pixels of \a image that are neither white nor black nor gray between two
 *         neighbours of different colors: the blended pixels of antialiased edges. */
int blendedEdgePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            const QRgb a = image.pixel(x - 1, y);
            const QRgb b = image.pixel(x, y);
            const QRgb c = image.pixel(x + 1, y);
            const auto between = [](int l, int m, int r) {
                return (l < m && m < r) || (l > m && m > r);
            };
            n += a != c && between(qRed(a), qRed(b), qRed(c)) &&
                         between(qGreen(a), qGreen(b), qGreen(c))
                     ? 1
                     : 0;
        }
    return n;
}

/*! \brief What \a widget paints itself on the screen at its pixel ratio, without its children
 *         (the classic histogram's frame lines lie over its drawing area). */
QImage screenPixels(QWidget &widget)
{
    const double ratio = widget.devicePixelRatioF();
    QPixmap pixmap(widget.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    widget.render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return pixmap.toImage();
}

class PixelRatio : public ::testing::TestWithParam<const char *> {};

TEST_P(PixelRatio, ModernDrawsInTheScreensPixelsAndClassicAsBefore)
{
    HostWindow host(QString::fromLatin1(GetParam()));
    PlotControl &control = *host.control;
    PictureArea &area = control.drawingArea();
    const double ratio = control.devicePixelRatioF();
    const QSize widget = area.size();
    ASSERT_FALSE(widget.isEmpty());

    control.setFigureStyle(FigureStyle::Modern);
    ASSERT_EQ(control.Plot(), 0);
    settle();
    const QImage modern = area.Image();
    EXPECT_EQ(modern.devicePixelRatio(), ratio);
    EXPECT_EQ(modern.size(), area.size() * ratio);
    const QImage modernGrab = screenPixels(area);
    ASSERT_EQ(modernGrab.size(), modern.size());
    EXPECT_GT(blendedEdgePixels(modernGrab), 50) << "antialiased edges";
    if (ratio >= 2.0) {
        // Edges blend at every device pixel, not at every other one.
        EXPECT_GT(mixedBlocks(modernGrab), 200);
    }

    // Classic: one pixel per widget pixel, each shown as ratio x ratio screen pixels.
    control.setFigureStyle(FigureStyle::Classic);
    ASSERT_EQ(control.Plot(), 0);
    settle();
    const QImage classic = area.Image();
    EXPECT_EQ(classic.devicePixelRatio(), 1.0);
    EXPECT_EQ(classic.size(), area.size());
    const QImage classicGrab = screenPixels(area).convertToFormat(classic.format());
    if (ratio == std::round(ratio)) {
        const QImage scaled =
            classic.scaled(classic.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_TRUE(classicGrab == scaled) << "the classic picture scaled up pixel for pixel";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, PixelRatio,
                         ::testing::Values("Plot2D", "Plot2DS", "Plot2DC", "Plot2DN", "Plot3D",
                                           "Plot3DS", "Plot3DB", "Histo", "LineScan"),
                         [](const auto &info) { return std::string(info.param); });

TEST(PixelRatioReadout, TheReadoutMapsThePointerOntoTheModernMap)
{
    HostWindow host(QStringLiteral("Plot2D"));
    auto *map = qobject_cast<MapPlotControl *>(host.control);
    ASSERT_NE(map, nullptr);
    map->setFigureStyle(FigureStyle::Modern);
    map->setHideLegend(FlagTrue);
    ASSERT_EQ(map->Plot(), 0);
    settle();
    const double ratio = map->devicePixelRatioF();
    const QImage image = map->drawingArea().Image();
    // The test circle across the middle row: the longest run of strongly colored pixels (the
    // field, not the gray axes, outline or background).
    const auto colored = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
               40;
    };
    const int row = image.height() / 2;
    int left = 0;
    int right = -1;
    for (int x = 0, start = -1; x <= image.width(); ++x) {
        if (x < image.width() && colored(x, row)) {
            start = start < 0 ? x : start;
        } else if (start >= 0) {
            if (x - 1 - start > right - left) {
                left = start;
                right = x - 1;
            }
            start = -1;
        }
    }
    ASSERT_GT(right - left, image.width() / 3);
    // Image pixels to the control's points.
    const QPointF origin(map->drawingArea().mapTo(map, QPoint(0, 0)));
    const double pixelsPerMm = (right - left + 1) / map->TestDiameter();
    const QPointF centre((left + right + 1) / 2.0, row + 0.5);
    const auto readout = [&](QPointF pixel) { return map->readoutAt(origin + pixel / ratio); };
    const std::optional<MapReadout> atCentre = readout(centre);
    ASSERT_TRUE(atCentre);
    EXPECT_NEAR(atCentre->position.x(), 0.0, 1.5);
    const std::optional<MapReadout> right60 = readout(centre + QPointF(60 * pixelsPerMm, 0));
    ASSERT_TRUE(right60);
    EXPECT_NEAR(right60->position.x(), 60.0, 1.5);
    EXPECT_FALSE(readout(QPointF(right + 6 * ratio, row))) << "off the wafer";
}

} // namespace
