#pragma once

// The modern contour plot: the levels traced by marching squares on the interpolated field,
// drawn as antialiased lines over a light image of the field, with the wafer outline, axes in
// mm, a color bar marked at the levels and the title line.

#include "modern/map_field.h"
#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/figure_canvas.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

class wafer;

/*! \brief The settings of a modern contour plot. */
struct ModernContourOptions {
    /*! \brief The color map of the lines, the field and the bar; null counts as viridis. */
    const ColorMap *colorMap = ColorMap::named("viridis");
    /*! \brief The values at the ends of the color scale (low, high); without them the data
     *         set's plot limits minimal and maximal. */
    std::optional<std::pair<double, double>> limits;
    /*! \brief The values' unit, e.g. "nm"; shown on the color bar and in the title line. */
    std::string unit;
    /*! \brief The line distance, percent of the mean, of an extreme or of the range, as the
     *         classic plot takes it; the levels are the nice values nearest that spacing. */
    double distance = 1.0;
    /*! \brief Lines in the color map's color at their level; unset: dark lines. */
    bool colored = true;
    /*! \brief The field under the lines, in light colors. */
    bool showField = true;
    /*! \brief The level's value on its longer lines, where the labels do not crowd. */
    bool labelLevels = true;
    /*! \brief Small dots at the sites. */
    bool showSites = true;
    /*! \brief The statistics line (statisticsTitle) above the plot. */
    bool showTitle = false;
    /*! \brief x and y axes in mm. */
    bool showAxes = true;
    /*! \brief The size of the text in points. */
    double fontSize = 9.0;
    /*! \brief The field's raster spacing in mm (fitVisibleMapRaster). */
    double resolution = 5.0;
};

/*! \brief A piece of a contour line between two points in mm. */
struct ContourSegment {
    CanvasPoint from; //!< one end, mm (y upwards)
    CanvasPoint to;   //!< the other end
};

/*!
 * \brief The levels of a contour plot over \a lo .. \a hi for a line distance of \a distance
 *        value units: niceTicks() of the range with about one tick per distance, 4 to 40 of
 *        them. A distance that is not positive gives the fewest.
 */
AxisTicks contourLevels(double lo, double hi, double distance);

/*!
 * \brief The line distance in value units the classic contour plot takes for \a percent:
 *        that share of the mean, of the extreme farther from zero, or of the range when the
 *        mean is too close to zero. Unset where the range is too large for it
 *        (ContourResult::DistanceTooSmall).
 */
std::optional<double> contourDistance(const wafer &data, double percent);

/*!
 * \brief The line of \a level through \a field: marching squares on the field sampled at a
 *        third of its node spacing (field.at()), a saddle cell split by its centre's value,
 *        cells with a corner without a value left out; the segments cut to \a shape.
 */
std::vector<ContourSegment> contourSegments(const MapField &field, double level,
                                            const FieldShape &shape);

/*!
 * \brief Draws the modern contour plot of \a data into \a area of \a canvas (logical units),
 *        in the frame modernMapFrame() gives: the light field, the lines of the levels, the
 *        labels of the levels (at the middle of lines of 12 em or more, the longest first,
 *        none within 0.6 em of another or beyond the test circle), the wafer outline, the
 *        site dots, the axes, the color bar (labelled at levels, a line across it at each)
 *        and the title line, as \a options say. Does not clear the area.
 *        A data set of three sites or fewer shows no field and no lines. Returns
 *        DistanceTooSmall, with the frame but no lines, where contourDistance() has none.
 */
ContourResult drawModernContour(const wafer &data, FigureCanvas &canvas,
                                const ModernContourOptions &options, CanvasRect area);

} // namespace quorvel
