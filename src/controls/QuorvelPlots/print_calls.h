#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QString>

#include <optional>

/*!
 * \file print_calls.h
 * \brief Calling a control's print methods by name, whichever of the nine controls it is.
 */

namespace quorvel {

class PlotControl;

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
