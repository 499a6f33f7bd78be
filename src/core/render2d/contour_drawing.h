#pragma once

#include "draw/target_area.h"
#include "modern/modern_contour.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/figure_style.h>
#include <QuorvelPlots/numeric.h>

#include <cstdint>

namespace quorvel {

class PlotSurface;
class wafer;

/*! \brief The settings of the contour plot. */
struct ContourOptions {
    /*! \brief The disc's radius in surface units. */
    std::int16_t radius = 0;
    /*! \brief The line distance, percent of the mean, of an extreme or of the range. */
    float distance = 1.0f;
    /*! \brief What is marked (ExconEnum): the sites, the conversion points or nothing. */
    std::int16_t markedSites = Exact;
    /*! \brief The conversion grid's size (ResoEnum). */
    std::int16_t resolution = LowQuality;
    /*! \brief ColorPlot: the lines in the sigma colors; any other value: black lines. */
    Flag colored = ColorPlot;
    /*! \brief Classic: lines on whole device pixels; Modern: drawModernContour() on the
     *         surface's figure canvas, where it has one. */
    FigureStyle style = FigureStyle::Classic;
    /*! \brief The modern plot's settings. Its distance, colored and showSites are taken from
     *         distance, colored (ColorPlot: lines in the color map) and markedSites (Exact:
     *         dots at the sites) above. */
    ModernContourOptions modern{};
};

/*!
 * \brief Draws the contour plot of \a data on \a target of \a plot: the own area (cleared
 *        first, also on a printer) or the rectangle, drawn into without clearing and with
 *        larger marks. The flat is cut off on picture areas only.
 *
 * With the Modern style and a surface that has a figure canvas the modern plot is drawn into
 * the target area instead (the own area cleared first as well); a failed step of it is left
 * out and the next follows.
 *
 * Raises DivisionByZeroError without a wafer diameter, before the surface is touched. Returns
 * DistanceTooSmall, having drawn only the disc, when the line distance is too small for the
 * data.
 */
ContourResult drawContour(const wafer &data, PlotSurface &plot, const ContourOptions &options,
                          const RenderTarget &target);

} // namespace quorvel
