/*
 * Checks a drawing widget through two views: the drawing calls go to the PlotSurface that
 * area.surface() returns, and the results are read back as pixels from area.Image() or, for what
 * the screen would show, from area.grab(). Most tests size the widget without showing it, since
 * drawing needs no window. The repaint test is the exception: it has to expose the widget first
 * and then counts paint events through an event filter. The surface reference is taken once and
 * kept across resizes, so it has to stay valid while the widget changes size.
 */
#include "surface/picture_area.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include "support/image_checks.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The alpha byte is set because QImage::pixel() returns it too; 0x00FFFFFF would not match an
// opaque white pixel.
constexpr QRgb white = 0xFFFFFFFF;
const Color red = rgb(255, 0, 0);
const Color blue = rgb(0, 0, 255);

// Both corners are included, because QRect's right() and bottom() name the last column and row
// inside it. The region must lie within the image, as pixel() has no valid result outside it. An
// empty region gives true without looking at a pixel.
bool allOfColor(const QImage &image, const QRect &region, QRgb color)
{
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) != color)
                return false;
    return true;
}

TEST(PictureArea, StartsWhiteWithTheDefaultState)
{
    PictureArea area;
    area.resize(120, 90);
    const PlotSurface &s = area.surface();
    EXPECT_EQ(s.kind(), SurfaceKind::PictureArea);
    EXPECT_TRUE(s.isPictureArea());
    EXPECT_EQ(s.BackColor(), White);
    EXPECT_EQ(s.ForeColor(), Black);
    EXPECT_EQ(s.FillStyle(), FillSolid);
    EXPECT_EQ(s.scaleMode(), ScaleMode::Pixels);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 120.0f) << "the widget's size, though it was never shown";
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 90.0f);
    // At 96 dpi this is 1440 / 96 = 15.
    EXPECT_FLOAT_EQ(s.PixelSizeX(), 1440.0f / static_cast<float>(area.logicalDpiX()));
    const QImage image = area.Image();
    EXPECT_EQ(image.size(), QSize(120, 90));
    EXPECT_EQ(image.logicalDpiX(), area.logicalDpiX()) << "text measures as on the screen";
    EXPECT_EQ(image.logicalDpiY(), area.logicalDpiY());
    EXPECT_TRUE(paintedBounds(image).isEmpty());
    EXPECT_TRUE(area.Picture().isNull());
    EXPECT_FALSE(area.sizeHint().isEmpty());
}

TEST(PictureArea, DrawingPersistsAcrossResizes)
{
    PictureArea area;
    area.resize(100, 80);
    PlotSurface &s = area.surface();
    s.Line(10, 10, 20, 20, red, LineShape::FilledBox);
    s.Line(90, 70, 99, 79, red, LineShape::FilledBox);

    // Changing the back color alone recolors nothing already drawn; it takes effect in the strips
    // the next resize adds.
    s.setBackColor(blue);
    area.resize(150, 120);
    const QImage image = area.Image();
    ASSERT_EQ(image.size(), QSize(150, 120));
    EXPECT_TRUE(allOfColor(image, QRect(QPoint(10, 10), QPoint(20, 20)), qRgb(255, 0, 0)));
    EXPECT_TRUE(allOfColor(image, QRect(QPoint(90, 70), QPoint(99, 79)), qRgb(255, 0, 0)));
    EXPECT_EQ(image.pixel(30, 30), white) << "the old drawing stays as it was";
    // This strip runs the full height, and the check of rows 80 to 119 covers columns 0 to 99, so
    // together they cover the whole L-shaped area added.
    EXPECT_TRUE(allOfColor(image, QRect(QPoint(100, 0), QPoint(149, 119)), qRgb(0, 0, 255)))
        << "new area in the back color";
    EXPECT_TRUE(allOfColor(image, QRect(QPoint(0, 80), QPoint(99, 119)), qRgb(0, 0, 255)));

    // grab() paints the widget as the screen would show it.
    const QImage shown = area.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(150, 120));
    EXPECT_EQ(shown.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(30, 30), white);
    EXPECT_EQ(shown.pixel(120, 100), qRgb(0, 0, 255));
}

TEST(PictureArea, ShrinkingLosesTheDrawingBeyondTheNewSize)
{
    PictureArea area;
    area.resize(100, 80);
    PlotSurface &s = area.surface();
    s.Line(10, 10, 20, 20, red, LineShape::FilledBox);
    s.Line(90, 70, 99, 79, red, LineShape::FilledBox);
    // The second box starts at column 90 and row 70, outside 60x50, so growing back must not bring
    // it up again.
    area.resize(60, 50);
    EXPECT_EQ(area.Image().size(), QSize(60, 50));
    area.resize(100, 80);
    EXPECT_EQ(paintedBounds(area.Image()), QRect(QPoint(10, 10), QPoint(20, 20)));
}

TEST(PictureArea, ClsReturnsToThePicture)
{
    PictureArea area;
    area.resize(80, 60);
    PlotSurface &s = area.surface();
    s.Line(5, 5, 15, 15, red, LineShape::FilledBox);
    const QImage snapshot = area.Image();
    area.setPicture(area.Image());

    s.Line(30, 30, 50, 50, blue, LineShape::FilledBox);
    s.Circle(40, 20, 10);
    EXPECT_NE(area.Image(), snapshot);
    // The box spans 5 to 15 with both ends painted, hence a width and height of 11.
    EXPECT_EQ(paintedBounds(snapshot), QRect(5, 5, 11, 11)) << "the snapshot does not change";

    // A nonzero position makes the reset to 0 by Cls visible.
    s.setCurrentX(12);
    s.Cls();
    EXPECT_EQ(area.Image(), snapshot);
    EXPECT_EQ(s.CurrentX(), 0.0f);

    // The picture is drawn over the back color, then the rest shows the back color.
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::green);
    area.setPicture(small);
    EXPECT_EQ(area.Picture().size(), QSize(10, 10));
    s.setBackColor(blue);
    s.Cls();
    const QImage image = area.Image();
    EXPECT_TRUE(allOfColor(image, QRect(0, 0, 10, 10), qRgb(0, 255, 0)));
    EXPECT_TRUE(allOfColor(image, QRect(QPoint(10, 0), QPoint(79, 59)), qRgb(0, 0, 255)));
}

TEST(PictureArea, SystemColorsFollowTheWidgetPalette)
{
    PictureArea area;
    area.resize(40, 40);
    QPalette palette = area.palette();
    palette.setColor(QPalette::Active, QPalette::Button, QColor(12, 34, 56));
    area.setPalette(palette);
    area.surface().setBackColor(systemColor(15)); // button face
    // Cls is needed to repaint the existing pixels in the new back color.
    area.surface().Cls();
    EXPECT_EQ(area.Image().pixel(20, 20), qRgb(12, 34, 56));
}

/*! \brief Counts the paint events of a widget. */
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // The base class returns false, so the paint event still reaches the widget; returning
        // true would swallow it.
        return QObject::eventFilter(watched, event);
    }
};

/*! \brief Shows \a widget and processes events until its window is exposed. */
bool showExposed(QWidget &widget)
{
    widget.show();
    // The window handle can be null until the native window exists. The limit of 100 rounds makes
    // a window that is never exposed end in false instead of a hang.
    for (int i = 0; i < 100 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents();
    // One more round handles events still queued after exposure, so they don't reach a counter
    // installed later.
    QCoreApplication::processEvents();
    return widget.windowHandle() != nullptr && widget.windowHandle()->isExposed();
}

TEST(PictureArea, RefreshRepaintsAtOnceOrWhenTheEventLoopRuns)
{
    PictureArea area;
    area.resize(60, 40);
    ASSERT_TRUE(showExposed(area));
    PaintCounter paints;
    area.installEventFilter(&paints);

    // Without a shortest interval every Refresh repaints at once.
    area.setRefreshInterval(0);
    area.surface().Line(0, 0, 30, 30, red, LineShape::FilledBox);
    area.surface().Refresh();
    // No events are processed between the two calls, so a count of 2 shows that each painted
    // before returning.
    area.surface().Refresh();
    EXPECT_EQ(paints.count, 2);
    EXPECT_EQ(area.grab().toImage().pixel(10, 10), qRgb(255, 0, 0));

    // Within the interval the repaints wait for the event loop, which merges them.
    area.setRefreshInterval(60 * 60 * 1000);
    // Drops the two repaints above and any paint event that grab() caused.
    paints.count = 0;
    for (int row = 0; row < 200; ++row)
        area.surface().Refresh();
    EXPECT_EQ(paints.count, 0);
    // A single round delivers the merged repaint, although the interval of 3,600,000 is far from
    // over.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

TEST(PictureArea, EmptyAreaDrawsNothingAndRecovers)
{
    PictureArea area;
    area.resize(0, 0);
    PlotSurface &s = area.surface();
    s.Cls();
    s.Line(0, 0, 10, 10, red, LineShape::FilledBox);
    s.PrintText("x");
    // A widget without area has a null image, and the drawing calls before this must simply do
    // nothing.
    EXPECT_TRUE(area.Image().isNull());
    area.resize(20, 20);
    s.Line(0, 0, 10, 10, red, LineShape::FilledBox);
    EXPECT_EQ(paintedBounds(area.Image()), QRect(0, 0, 11, 11));
}

} // namespace
