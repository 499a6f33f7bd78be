#include "cli/vector_output.h"

#include "cli/command.h"
#include "controls/plot_control.h"
#include "controls/print_calls.h"
#include "draw/qt/painter_surface.h"
#include "model/numeric.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <memory>

namespace quorvel::cli {

namespace {

constexpr double ScreenDpi = 96;
constexpr double TwipsPerPixel = 1440 / ScreenDpi;
constexpr int PdfDpi = 1200;
constexpr float Margin = 60; // around the printed frame, 1/1440 inch

/*! \brief Prints the plot onto \a surface, filling \a size pixels. */
void printPlot(PlotControl &control, PlotSurface &surface, QSize size)
{
    PlotSurface *previous = control.PrinterObj();
    control.setPrinterObj(&surface);
    const float width = static_cast<float>(size.width() * TwipsPerPixel) - 2 * Margin;
    // The frame's title takes a text height above the rectangle.
    const float height = static_cast<float>(size.height() * TwipsPerPixel) - 2 * Margin - 240;
    std::optional<double> result;
    try {
        result = callPrintPlot(control, "PrintPlot", Margin, Margin, width, height);
    } catch (const QuorvelError &error) {
        control.setPrinterObj(previous);
        throw CliError(QStringLiteral("the print failed: %1").arg(error.what()));
    }
    control.setPrinterObj(previous);
    surface.EndDoc();
    if (!result)
        throw CliError(QStringLiteral("%1 cannot print its plot").arg(control.objectName()));
    if (*result == 1.0)
        throw CliError(QStringLiteral("%1 is too small to print; give a larger --size")
                           .arg(control.objectName()));
    if (*result != 0.0)
        throw CliError(QStringLiteral("%1 has nothing to print").arg(control.objectName()));
}

} // namespace

bool isVectorFile(const QString &file)
{
    return file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

void writePrintedPlot(PlotControl &control, const QString &file, QSize size)
{
    if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter pdf(file);
        pdf.setResolution(PdfDpi);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(
            QPageSize(QSizeF(size.width() * 72.0 / ScreenDpi, size.height() * 72.0 / ScreenDpi),
                      QPageSize::Point, QString(), QPageSize::ExactMatch));
        PainterSurface surface(&pdf, SurfaceKind::Other);
        printPlot(control, surface, size);
    } else {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(static_cast<int>(ScreenDpi));
        svg.setTitle(control.PlotCaption());
        PainterSurface surface(&svg, SurfaceKind::Other);
        printPlot(control, surface, size);
    }
    if (!QFile::exists(file) || QFile(file).size() == 0)
        throw CliError(QStringLiteral("cannot write '%1'").arg(file));
}

} // namespace quorvel::cli
