#include "print/print_wafer.h"
#include <QuorvelPlots/plot_control.h>

namespace quorvel {

bool PlotControl::hasPrintData() const
{
    return m_data.GetNop() >= 1.0f && m_printerObj != nullptr;
}

QString PlotControl::noPrintDataReason() const
{
    if (m_data.GetNop() < 1.0f)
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

void PlotControl::printOn(const std::function<void(PrintWafer &)> &print)
{
    setErrorString({});
    PrintWafer printer;
    printer.PrinterObj = m_printerObj;
    print(printer);
}

PlotControl::PrintResult PlotControl::printPlotWith(double minimumWidth, double minimumHeight,
                                                    const std::function<void(PrintWafer &)> &print)
{
    if (!hasPrintData()) {
        setErrorString(noPrintDataReason());
        return NothingToPrint;
    }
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
    return printBlockWith([&](PrintWafer &printer) {
        m_data.Meas_unit = units.toStdString();
        printer.DrawWaferStatistics(m_data, left, top);
    });
}

qint16 PlotControl::PrintWaferSize(float left, float top)
{
    return printBlockWith([&](PrintWafer &printer) { printer.DrawWaferSize(m_data, left, top); });
}

} // namespace quorvel
