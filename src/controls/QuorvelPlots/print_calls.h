#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QString>

#include <optional>

/*!
 * \file print_calls.h
 * \brief Calling a control's print methods by name, whichever of the nine controls it is,
 *        on a surface lent for the calls.
 */

namespace quorvel {

class PlotControl;
class PlotSurface;

/*!
 * \brief Makes a surface the control's PrinterObj while the scope lives, then sets the
 *        previous one back, also when a print call raises.
 */
class QUORVEL_EXPORT PrinterObjScope {
public:
    /*! \brief Makes \a surface the PrinterObj of \a control, which must outlive the scope. */
    PrinterObjScope(PlotControl &control, PlotSurface &surface);
    /*! \brief Sets the control's previous PrinterObj back. */
    ~PrinterObjScope();
    PrinterObjScope(const PrinterObjScope &) = delete;
    PrinterObjScope &operator=(const PrinterObjScope &) = delete;

private:
    PlotControl &m_control;
    PlotSurface *m_previous;
};

/*!
 * \brief Calls the print method \a name of \a control by name, as a host that places any of
 *        the nine controls does: "PrintPlot" and "PrintPlot_THN" take (left, top, width,
 *        height), "PrintLegend", "PrintLegend_No_Frame" and "PrintWaferSize" (left, top),
 *        "PrintWaferStatistic" (left, top, units). Positions in 1/1440 inch.
 *
 * Returns the method's result (16-bit or single) as a number, or nothing when the control
 * has no such method. Errors of the print target or the renderer reach the caller.
 */
QUORVEL_EXPORT std::optional<double> callPrintPlot(PlotControl &control, const char *name,
                                                   float left, float top, float width,
                                                   float height);
/*! \brief Calls the print method \a name that takes (left, top), e.g. "PrintLegend"; see
 *         callPrintPlot. */
QUORVEL_EXPORT std::optional<double> callPrintBlock(PlotControl &control, const char *name,
                                                    float left, float top);
/*! \brief Calls PrintWaferStatistic(left, top, \a units); see callPrintPlot. */
QUORVEL_EXPORT std::optional<double> callPrintStatistic(PlotControl &control, float left, float top,
                                                        const QString &units);

} // namespace quorvel
