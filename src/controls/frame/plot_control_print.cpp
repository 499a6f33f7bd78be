/*
 * Prints the control's plot, or single text blocks, on the print target held in printerObj. The
 * public calls hand a drawing callback to printBlockWith or printPlotWith, which check the
 * preconditions, put a refusal into the error string, and otherwise run the callback through
 * printOn.
 */
#include "frame/plot_control_private.h"
#include "print/print_wafer.h"
#include <QuorvelPlots/plot_control.h>

namespace quorvel {

bool PlotControl::hasPrintData() const
{
    return d->data.GetNop() >= 1.0f && d->printerObj != nullptr;
}

QString PlotControl::noPrintDataReason() const
{
    // Called after hasPrintData has failed, so if sites are loaded the target must be missing.
    // When both are missing, the data is reported.
    if (d->data.GetNop() < 1.0f)
        return tr("There is nothing to print: no data is loaded.");
    return tr("There is nowhere to print: no print target (PrinterObj) is set.");
}

QString PlotControl::tooSmallToPrintReason(double minimumWidth, double minimumHeight) const
{
    return tr("The control is %1 × %2 (1/1440 inch), smaller than the %3 × %4 it needs to "
              "print its plot.")
        .arg(qRound(innerWidth()))
        .arg(qRound(innerHeight()))
        .arg(minimumWidth)
        .arg(minimumHeight);
}

// Clears the error string before printing, so a message set by the callback survives. Callers must
// have checked the target first.
void PlotControl::printOn(const std::function<void(PrintWafer &)> &print)
{
    setErrorString({});
    PrintWafer printer;
    printer.PrinterObj = d->printerObj;
    print(printer);
}

PlotControl::PrintResult PlotControl::printPlotWith(double minimumWidth, double minimumHeight,
                                                    const std::function<void(PrintWafer &)> &print)
{
    if (!hasPrintData()) {
        setErrorString(noPrintDataReason());
        return NothingToPrint;
    }
    // A size equal to the minimum passes: with a minimum width of 4000, 4000 prints and 3999 is
    // refused.
    if (innerWidth() < minimumWidth || innerHeight() < minimumHeight) {
        setErrorString(tooSmallToPrintReason(minimumWidth, minimumHeight));
        return TooSmall;
    }
    printOn(print);
    return Printed;
}

PlotControl::PrintResult PlotControl::printBlockWith(const std::function<void(PrintWafer &)> &print)
{
    if (!hasPrintData()) {
        setErrorString(noPrintDataReason());
        return TooSmall;
    }
    printOn(print);
    return Printed;
}

qint16 PlotControl::PrintWaferStatistic(float left, float top, const QString &units)
{
    // Capturing by reference is sound because the callback runs before printBlockWith returns.
    return printBlockWith([&](PrintWafer &printer) {
        // The unit is written into the shared wafer data and stays there after printing; a refused
        // print leaves it unchanged.
        d->data.Meas_unit = units.toStdString();
        printer.DrawWaferStatistics(d->data, left, top);
    });
}

qint16 PlotControl::PrintWaferSize(float left, float top)
{
    return printBlockWith([&](PrintWafer &printer) { printer.DrawWaferSize(d->data, left, top); });
}

} // namespace quorvel
