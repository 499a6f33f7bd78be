// The map drawn on real surfaces: an image, a picture area, a PDF page and an SVG file, each
// checked against the cells the same drawing records.

#include "../model/wafer_fixtures.h"
#include "draw/qt/painter_surface.h"
#include "draw/qt/picture_area.h"
#include "model/data_exchange.h"
#include "model/sample_data.h"
#include "model/wafer.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int Side = 406;

wafer sampleWafer()
{
    wafer w = makeWafer();
    const SiteArrays s = sampleWaferData();
    FillWaferData(FlagFalse, w, s.x, s.y, s.z);
    return w;
}

QRgb rgbOf(Color c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

/*! \brief The cells and site marks that a drawing of \a side pixels records. */
std::vector<RecordedCall> recordedMap(std::int16_t style, Flag marks)
{
    wafer w = sampleWafer();
    RecordingSurface surface(Side, Side, SurfaceKind::Other);
    w.D2Plot(surface, 2.0, style, 1.0f, marks, 0, 0, 0, 0, 0);
    return surface.calls();
}

/*!
 * \brief Compares \a image with the recorded drawing: every cell's inner pixels show its
 *        color, scaled by \a zoom and shifted by \a offset device pixels. Returns the number of
 *        cells checked.
 */
int expectCellsShown(const QImage &image, const std::vector<RecordedCall> &calls, double zoom = 1,
                     QPoint offset = {})
{
    int checked = 0;
    for (const RecordedCall &call : calls) {
        if (call.op != "Polygon")
            continue;
        const DevicePoint a = call.points[0];
        const DevicePoint c = call.points[2];
        // The pixel in the middle of the cell, which no neighbouring cell touches.
        const int x = offset.x() + static_cast<int>(zoom * (a.x + c.x) / 2.0);
        const int y = offset.y() + static_cast<int>(zoom * (a.y + c.y) / 2.0);
        if (std::abs(c.x - a.x) < 2 || std::abs(c.y - a.y) < 2)
            continue;
        EXPECT_EQ(image.pixel(x, y), rgbOf(call.state.fillColor)) << "cell at " << x << ", " << y;
        ++checked;
    }
    return checked;
}

QImage renderedImage(std::int16_t style, Flag marks)
{
    wafer w = sampleWafer();
    QImage image(Side, Side, QImage::Format_RGB32);
    PainterSurface surface(&image);
    w.D2Plot(surface, 2.0, style, 1.0f, marks, 0, 0, 0, 0, 0);
    surface.flush();
    return image;
}

TEST(D2PlotRendered, ImageShowsEveryRecordedCell)
{
    for (const std::int16_t style : {5, 4}) {
        SCOPED_TRACE(style);
        const QImage image = renderedImage(style, FlagFalse);
        EXPECT_GT(expectCellsShown(image, recordedMap(style, FlagFalse)), 3000);
        EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255)) << "outside the wafer stays clear";
    }
}

TEST(D2PlotRendered, SiteMarksShowAPlusOrAMinus)
{
    // The centre site (94.99) lies above the mean: a black plus on a white ground.
    const QImage image = renderedImage(5, FlagTrue);
    const int c = Side / 2;
    EXPECT_EQ(image.pixel(c, c), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(c - 3, c), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(c, c - 3), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(c - 2, c - 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(c - 5, c + 2), qRgb(255, 255, 255));
}

TEST(D2PlotRendered, PictureAreaShowsTheSameAsAnImage)
{
    PictureArea area;
    area.resize(Side, Side);
    wafer w = sampleWafer();
    w.D2Plot(area.surface(), 2.0, 5, 1.0f, FlagTrue, 0, 0, 0, 0, 0);
    EXPECT_EQ(area.Image(), renderedImage(5, FlagTrue));
}

TEST(D2PlotRendered, PdfPageInRectangleMode)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("map.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PainterSurface surface(&writer);
        surface.setFillStyle(FillSolid);
        surface.setScaleMode(ScaleMode::Pixels);
        wafer w = sampleWafer();
        // A square of 4 inches, 1 inch from the top left corner of the page.
        w.D2Plot(surface, 2.0, 5, 1.0f, FlagFalse, 1440, 1440, 5760, 5760, 1);
        surface.EndDoc();
    }
    QProcess render;
    render.start(pdftoppm, {"-r", "300", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf,
                            dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());

    // The same map recorded on a 300-dpi printer-sized area: 1200 pixels wide at (300, 300).
    wafer w = sampleWafer();
    RecordingSurface recorded(2550, 3300, SurfaceKind::Other, 4.8f);
    w.D2Plot(recorded, 2.0, 5, 1.0f, FlagFalse, 1440, 1440, 5760, 5760, 1);
    EXPECT_GT(expectCellsShown(page.convertToFormat(QImage::Format_RGB32), recorded.calls()), 3000);
}

TEST(D2PlotRendered, SvgFileShowsTheSameMap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("map.svg");
    {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(QSize(Side, Side));
        svg.setViewBox(QRect(0, 0, Side, Side));
        PainterSurface surface(&svg);
        surface.setFillStyle(FillSolid);
        wafer w = sampleWafer();
        w.D2Plot(surface, 2.0, 5, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
        surface.EndDoc();
    }
    QSvgRenderer renderer(file);
    ASSERT_TRUE(renderer.isValid());
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    EXPECT_GT(expectCellsShown(image, recordedMap(5, FlagFalse)), 3000);
}

} // namespace
