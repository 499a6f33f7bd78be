// The map drawn on real surfaces: an image, a picture area, a PDF page and an SVG file, each
// checked against the cells the same drawing records.

#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include "support/image_checks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int Side = 406;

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

/*! \brief The first page of \a pdf rasterised at 300 dpi without smoothing. */
QImage pdfPage(const QString &pdf, const QTemporaryDir &dir)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    EXPECT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils, installed by scripts/setup)";
    QProcess render;
    render.start(pdftoppm, {"-r", "300", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf,
                            dir.filePath("page")});
    EXPECT_TRUE(render.waitForFinished(60000));
    EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

/*! \brief Draws the map on \a device as printing does: pixel units, a 4-inch square one inch
 *         from the top left corner, given in 1/1440 inch. */
void printMap(QPaintDevice &device, std::int16_t style)
{
    PainterSurface surface(&device);
    surface.setFillStyle(FillSolid);
    surface.setScaleMode(ScaleMode::Pixels);
    wafer w = sampleWafer();
    w.D2Plot(surface, 2.0, style, 1.0f, FlagFalse, 1440, 1440, 5760, 5760, 1);
    surface.EndDoc();
}

TEST(D2PlotRendered, PrinterAndPdfPagesInRectangleMode)
{
    for (const bool printer : {false, true}) {
        for (const std::int16_t style : {5, 4}) {
            SCOPED_TRACE(std::string(printer ? "printer" : "PDF writer") + ", style " +
                         std::to_string(style));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString pdf = dir.filePath("map.pdf");
            if (printer) {
                QPrinter device(QPrinter::HighResolution);
                device.setOutputFormat(QPrinter::PdfFormat);
                device.setOutputFileName(pdf);
                device.setResolution(300);
                device.setFullPage(true);
                printMap(device, style);
            } else {
                QPdfWriter device(pdf);
                device.setResolution(300);
                device.setPageMargins(QMarginsF(0, 0, 0, 0));
                printMap(device, style);
            }
            const QImage page = pdfPage(pdf, dir);
            ASSERT_FALSE(page.isNull());

            // The same map recorded on a 300-dpi area: 1200 pixels wide at (300, 300).
            wafer w = sampleWafer();
            RecordingSurface recorded(2550, 3300,
                                      printer ? SurfaceKind::Printer : SurfaceKind::Other, 4.8f);
            w.D2Plot(recorded, 2.0, style, 1.0f, FlagFalse, 1440, 1440, 5760, 5760, 1);
            EXPECT_GT(expectCellsShown(page, recorded.calls()), 3000);
        }
    }
}

TEST(D2PlotRendered, SvgFileShowsTheSameMap)
{
    for (const std::int16_t style : {5, 4}) {
        SCOPED_TRACE(style);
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
            w.D2Plot(surface, 2.0, style, 1.0f, FlagFalse, 0, 0, 0, 0, 0);
            surface.EndDoc();
        }
        QSvgRenderer renderer(file);
        ASSERT_TRUE(renderer.isValid());
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        EXPECT_GT(expectCellsShown(image, recordedMap(style, FlagFalse)), 3000);
    }
}

} // namespace
