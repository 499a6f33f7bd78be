/*
 * Runs print jobs for the plot controls: shared guards check the data and the printer, then a
 * callback draws through a PrintWafer made for that one call.
 */
#include "controls/plot_control.h"
#include "print/print_wafer.h"

namespace quorvel {

bool PlotControl::hasPrintData() const
{
    return m_data.GetNop() >= 1.0f && m_printerObj != nullptr;
}

PlotControl::PrintResult PlotControl::printPlotWith(double minimumWidth, double minimumHeight,
                                                    const std::function<void(PrintWafer &)> &print)
{
    if (!hasPrintData())
        return NothingToPrint;
    // Checked after the data, so NothingToPrint wins when both fail. A size equal to the minimum
    // passes.
    if (innerWidth() < minimumWidth || innerHeight() < minimumHeight)
        return TooSmall;
    PrintWafer printer;
    printer.PrinterObj = m_printerObj;
    print(printer);
    return Printed;
}

PlotControl::PrintResult PlotControl::printBlockWith(const std::function<void(PrintWafer &)> &print)
{
    // No size is checked here; TooSmall is the result when data or printer is absent.
    if (!hasPrintData())
        return TooSmall;
    PrintWafer printer;
    printer.PrinterObj = m_printerObj;
    print(printer);
    return Printed;
}

qint16 PlotControl::PrintWaferStatistic(float left, float top, const QString &units)
{
    return printBlockWith([&](PrintWafer &printer) {
        // The unit stays in the control's data after printing.
        m_data.Meas_unit = units.toStdString();
        printer.DrawWaferStatistics(m_data, left, top);
    });
}

qint16 PlotControl::PrintWaferSize(float left, float top)
{
    return printBlockWith([&](PrintWafer &printer) { printer.DrawWaferSize(m_data, left, top); });
}

} // namespace quorvel
