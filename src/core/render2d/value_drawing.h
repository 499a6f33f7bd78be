#pragma once

#include "draw/target_area.h"
#include "modern/modern_values.h"
#include <QuorvelPlots/figure_style.h>

namespace quorvel {

class PlotSurface;
class wafer;

/*! \brief The settings of the value plot: the classic look follows the data set alone. */
struct ValuePlotOptions {
    /*! \brief Classic: the values in their interval colors on whole device pixels; Modern:
     *         drawModernValuePlot() on the surface's figure canvas, where it has one. */
    FigureStyle style = FigureStyle::Classic;
    /*! \brief The modern plot's settings. */
    ModernValueOptions modern{};
};

/*!
 * \brief Draws the value plot of \a data on \a target of \a plot: a disc of the test diameter
 *        and every measured value centred on its site in the color of its interval. The own
 *        area is cleared first; a printer always takes the rectangle.
 *
 * With the Modern style and a surface that has a figure canvas the modern plot is drawn into
 * the target area instead (the own area cleared first as well), and \a data is left as it is.
 *
 * A failed step falls back to the rectangle at 300 dots per inch and the drawing carries on.
 * \a data is written while drawing, not after: Low holds the floor while the values are
 * drawn (and keeps it when the last step fails), and the last step re-applies the plot limits.
 */
void drawValuePlot(wafer &data, PlotSurface &plot, const ValuePlotOptions &options,
                   const RenderTarget &target);

} // namespace quorvel
