#pragma once

#include "draw/color_scale.h"
#include "draw/target_area.h"
#include "modern/modern_map.h"
#include <QuorvelPlots/figure_style.h>
#include <QuorvelPlots/numeric.h>

#include <cstdint>
#include <optional>

namespace quorvel {

class PlotSurface;
class wafer;

/*! \brief The map's plot style of ten interval colors; any other style draws sigma classes. */
inline constexpr std::int16_t MapColoredStyle = 5;
/*! \brief The plot style the sigma-range maps are drawn with. */
inline constexpr std::int16_t MapSigmaStyle = 4;

/*! \brief The settings of the colored map and the sigma-range map. */
struct MapOptions {
    /*! \brief The raster spacing in mm. */
    double resolution = 5.0;
    /*! \brief MapColoredStyle: ten interval colors; any other value: three sigma classes. */
    std::int16_t plotStyle = MapColoredStyle;
    /*! \brief The sigma classes' bound, in standard deviations around the mean. */
    float sigmaRange = 0.0f;
    /*! \brief Set: a "+" (above the mean) or "-" at every site. */
    Flag markSites = FlagFalse;
    /*! \brief The range the colors span; without one the data set's plot range. Maps of
     *         several data sets drawn on one range share one legend. */
    std::optional<PlotRange> range{};
    /*! \brief Classic: the cells on whole device pixels; Modern: drawModernMap() on the
     *         surface's figure canvas, where it has one. */
    FigureStyle style = FigureStyle::Classic;
    /*! \brief The modern map's settings. Its resolution, sigma and sigmaRange are taken from
     *         resolution, plotStyle and sigmaRange above; its limits (not range) give the
     *         color scale's ends. */
    ModernMapOptions modern{};
};

/*!
 * \brief Draws the colored map or the sigma-range map of \a data on \a target of \a plot: the
 *        own area is cleared first; a printer always takes the rectangle.
 *
 * With the Modern style and a surface that has a figure canvas the modern map is drawn into
 * the target area instead (the own area cleared first as well), and \a data is left as it is.
 *
 * Errors are not raised: a failed step falls back to the rectangle at 300 dots per inch and
 * the drawing carries on. \a data is written while drawing, not after: Low holds the map's
 * floor while the map is drawn (and keeps it when the last step fails), and the last step
 * re-applies the plot limits.
 */
void drawMap(wafer &data, PlotSurface &plot, const MapOptions &options, const RenderTarget &target);

} // namespace quorvel
