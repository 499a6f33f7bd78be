#include <QuorvelPlots/plot_document.h>

#include "print/print_wafer.h"

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/output_format.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/picture_size.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/print_calls.h>

#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quorvel {

namespace {

constexpr double ScreenDpi = 96;
constexpr double TwipsPerPixel = 1440 / ScreenDpi;
// The PDF is laid out in the pixels the picture was asked for, as the SVG is: a grid the
// renderers draw is then as fine as on the screen, not as fine as 1200 dots per inch, which
// would multiply the work and the file by hundreds for no visible gain.
constexpr int PdfDpi = static_cast<int>(ScreenDpi);
constexpr float Margin = 60; // around the printed frame, 1/1440 inch
// The largest page side printed at its own size, in 1/1440 inch: print coordinates are 16-bit
// numbers, and the controls add their frame and labels around the rectangle they are given.
constexpr double LargestPrintedSide = 30000;

/*! \brief How many times smaller than \a size the plot is printed, so that its coordinates
 *         fit. */
int magnificationFor(QSize size)
{
    const double side = std::max(size.width(), size.height()) * TwipsPerPixel;
    return std::max(1, toInt32(std::ceil(side / LargestPrintedSide)));
}

// Room between the plot and the legend block of a figure, 1/1440 inch.
constexpr float LegendGap = 120;
// The narrowest plot a figure keeps beside its legend, 1/1440 inch; on a narrower page the
// legend is left out, so that the plot stays readable.
constexpr float NarrowestPlotBesideLegend = 3000;

/*! \brief Whether a figure of the page width \a width and height \a height (1/1440 inch,
 *         inside the margins) prints \a control's legend beside its plot. */
bool printsLegend(const PlotControl &control, float width, float height)
{
    const QMetaObject *meta = control.metaObject();
    // A modern figure carries its color bar in the plot.
    return meta->indexOfMethod("PrintLegend(float,float)") >= 0 && !isSet(control.HideLegend()) &&
           control.figureStyle() == FigureStyle::Classic &&
           width - PrintBlockWidth - LegendGap >= NarrowestPlotBesideLegend &&
           height >= PrintLegendHeight;
}

/*! \brief Prints \a page onto \a surface, filling \a size pixels. */
std::optional<double> printPlot(PlotControl &control, PainterSurface &surface, QSize size,
                                PrintedPage page)
{
    const int magnification = magnificationFor(size);
    surface.setMagnification(magnification);
    const auto side = [&](int pixels) {
        return static_cast<float>(pixels * TwipsPerPixel / magnification);
    };
    float width = side(size.width()) - 2 * Margin;
    // The frame's title takes a text height above the rectangle.
    const float height = side(size.height()) - 2 * Margin - 240;
    const bool legend = page == PrintedPage::Figure && printsLegend(control, width, height);
    if (legend)
        width -= PrintBlockWidth + LegendGap;
    std::optional<double> result;
    {
        const PrinterObjScope scope(control, surface);
        result = callPrintPlot(control, "PrintPlot", Margin, Margin, width, height);
        if (legend && result == 0.0)
            callPrintBlock(control, "PrintLegend", Margin + width + LegendGap, Margin);
    }
    surface.EndDoc();
    return result;
}

/*!
 * \brief Opens \a device for a document of \a size pixels in \a format titled \a title and
 *        runs \a paint on it; returns what \a paint returns. Qt's writers would print into a
 *        device they cannot write without a word, so the device is checked first.
 */
template <typename Paint>
auto writeDocument(QIODevice &device, PlotDocumentFormat format, QSize size, const QString &title,
                   const Paint &paint)
{
    const bool opened = !device.isOpen();
    if (opened && !device.open(QIODevice::WriteOnly))
        throw FileError("the plot document cannot be written: " +
                        device.errorString().toStdString());
    if (!device.isWritable())
        throw FileError("the plot document cannot be written: the device is open for reading "
                        "only");
    const auto closing = qScopeGuard([&] {
        if (opened)
            device.close();
    });
    if (format == PlotDocumentFormat::Pdf) {
        const QPageSize page(
            QSizeF(size.width() * 72.0 / ScreenDpi, size.height() * 72.0 / ScreenDpi),
            QPageSize::Point, QString(), QPageSize::ExactMatch);
        const std::unique_ptr<QPdfWriter> pdf = openPdfDocument(device, {PdfDpi, page, title});
        return paint(*pdf);
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(static_cast<int>(ScreenDpi));
    generator.setTitle(title);
    return paint(generator);
}

} // namespace

std::optional<double> writePlotDocument(PlotControl &control, QIODevice &device,
                                        PlotDocumentFormat format, QSize size, PrintedPage page)
{
    checkPictureSize(size, "a plot document");
    return writeDocument(device, format, size, control.PlotCaption(), [&](QPaintDevice &sheet) {
        PainterSurface surface(&sheet, SurfaceKind::Other);
        return printPlot(control, surface, size, page);
    });
}

PrintedImage printPlotImage(PlotControl &control, QSize size, PrintedPage page)
{
    checkPictureSize(size, "a printed picture");
    PrintedImage printed{QImage(size, QImage::Format_RGB32), std::nullopt};
    if (printed.image.isNull())
        throw OverflowError(QStringLiteral("not enough memory for a picture of %1 x %2 pixels")
                                .arg(size.width())
                                .arg(size.height())
                                .toStdString());
    // At the dots per inch of the PDF and SVG pages, so that the print lays out alike.
    const int dotsPerMeter = toInt32(std::round(ScreenDpi / 0.0254));
    printed.image.setDotsPerMeterX(dotsPerMeter);
    printed.image.setDotsPerMeterY(dotsPerMeter);
    printed.image.fill(Qt::white);
    PainterSurface surface(&printed.image, SurfaceKind::Other);
    printed.result = printPlot(control, surface, size, page);
    return printed;
}

void writeImageDocument(const QImage &image, QIODevice &device, PlotDocumentFormat format,
                        const QString &title)
{
    checkPictureSize(image.size(), "a picture document");
    writeDocument(device, format, image.size(), title, [&](QPaintDevice &page) {
        QPainter painter(&page);
        painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
        return 0;
    });
}

} // namespace quorvel
