#include "demo/plot_printing.h"

#include "demo/demo_window.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/print_calls.h>

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace quorvel::demo {

namespace {

constexpr double TwipsPerInch = 1440;
// The plot takes at most this part of the printable height; the blocks go below it.
constexpr double PlotShare = 0.62;
constexpr double BlockGap = 480;    // between the plot and the blocks
constexpr double BlockPitch = 3065; // a block is 2775 wide
constexpr double TitleHeight = 240; // the printed frame's title sits above its rectangle

QString menuTitle()
{
    return QCoreApplication::translate("quorvel::demo::Launcher", "Print");
}

/*! \brief What a print call does. */
enum class PrintCall {
    Plot,  // 1 too small, 2 nothing to print
    Block, // 1 nothing to print
};

/*! \brief Why a print call with \a result failed, or nothing when it printed. */
std::optional<QString> failure(std::optional<double> result, PrintCall call, const QString &what)
{
    if (!result)
        return QCoreApplication::translate("quorvel::demo::Launcher",
                                           "The control cannot print its %1.")
            .arg(what);
    if (*result == 0)
        return std::nullopt;
    if (call == PrintCall::Plot && *result == 1)
        return QCoreApplication::translate(
                   "quorvel::demo::Launcher",
                   "The %1 does not fit the page: the printable area is too small.")
            .arg(what);
    return QCoreApplication::translate(
               "quorvel::demo::Launcher",
               "There is nothing to print: the control holds no data (printing its "
               "%1 returned %2).")
        .arg(what)
        .arg(*result);
}

/*! \brief Prints the page with the control's PrinterObj aimed at the printer. */
std::optional<QString> printPage(PlotControl &control, const QSizeF &area)
{
    const double side = std::min(area.width(), area.height() * PlotShare);
    const auto left = toSingle((area.width() - side) / 2.0);
    if (auto failed = failure(callPrintPlot(control, "PrintPlot", left, 0, toSingle(side),
                                            toSingle(side - TitleHeight)),
                              PrintCall::Plot,
                              QCoreApplication::translate("quorvel::demo::Launcher", "plot")))
        return failed;
    const auto blockTop = toSingle(side + BlockGap);
    // The row of up to three blocks starts under the plot, or further left to fit the page.
    auto blockLeft = toSingle(std::clamp(area.width() - 3 * BlockPitch, 0.0, double{left}));
    // Only some controls print a legend; the others have no such method.
    if (const std::optional<double> legend =
            callPrintBlock(control, "PrintLegend", blockLeft, blockTop)) {
        if (auto failed = failure(legend, PrintCall::Block,
                                  QCoreApplication::translate("quorvel::demo::Launcher", "legend")))
            return failed;
        blockLeft += toSingle(BlockPitch);
    }
    const QString unit = QString::fromStdString(control.data().Meas_unit);
    if (auto failed =
            failure(callPrintStatistic(control, blockLeft, blockTop, unit), PrintCall::Block,
                    QCoreApplication::translate("quorvel::demo::Launcher", "statistics")))
        return failed;
    return failure(
        callPrintBlock(control, "PrintWaferSize", blockLeft + toSingle(BlockPitch), blockTop),
        PrintCall::Block, QCoreApplication::translate("quorvel::demo::Launcher", "wafer size"));
}

} // namespace

std::optional<QString> printControlOn(PlotControl &control, QPrinter &printer)
{
    // Positions are measured from the top left of the printable area.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Inch);
    const QSizeF area(printable.width() * TwipsPerInch, printable.height() * TwipsPerInch);
    PainterSurface surface(&printer);
    std::optional<QString> failed;
    try {
        const PrinterObjScope scope(control, surface);
        failed = printPage(control, area);
    } catch (const QuorvelError &error) {
        failed = QCoreApplication::translate("quorvel::demo::Launcher", "Printing failed: %1")
                     .arg(QString::fromUtf8(error.what()));
    }
    surface.EndDoc();
    return failed;
}

void printWithPreview(DemoWindow &window)
{
    PlotControl &control = window.control();
    if (control.data().GetNop() < 1.0f) {
        window.host().messageBox(
            &window,
            QCoreApplication::translate("quorvel::demo::Launcher",
                                        "There is nothing to print: the control holds "
                                        "no data."),
            menuTitle(), MessageIcon::Error);
        return;
    }
    QPrintPreviewDialog preview(&window);
    preview.setWindowTitle(QCoreApplication::translate("quorvel::demo::Launcher", "Print - %1")
                               .arg(window.windowTitle()));
    // The preview paints again on every change; a failure is told once.
    QString told;
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *printer) {
            const std::optional<QString> failed = printControlOn(control, *printer);
            if (failed && *failed != told) {
                told = *failed;
                window.host().messageBox(&preview, *failed, menuTitle(), MessageIcon::Error);
            }
        });
    window.host().showModal(preview);
}

} // namespace quorvel::demo
