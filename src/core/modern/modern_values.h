#pragma once

// The modern value plot: every site's value as a label on a chip of its color, centred on the
// site, all labels in one size at which they clear each other; the wafer outline, axes in mm,
// the color bar and the title line.

#include "modern/wafer_outline.h"
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/figure_canvas.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

class wafer;

/*! \brief The settings of a modern value plot. */
struct ModernValueOptions {
    /*! \brief The color map of the chips and the bar; null counts as viridis. */
    const ColorMap *colorMap = ColorMap::named("viridis");
    /*! \brief The values at the ends of the color scale (low, high); without them the data
     *         set's plot limits minimal and maximal. */
    std::optional<std::pair<double, double>> limits;
    /*! \brief The values' unit, e.g. "nm"; shown on the color bar and in the title line. */
    std::string unit;
    /*! \brief The statistics line (statisticsTitle) above the plot. */
    bool showTitle = false;
    /*! \brief x and y axes in mm. */
    bool showAxes = true;
    /*! \brief The size of the text in points; the labels take it where they fit, else one
     *         smaller size for all (down to 6 points). */
    double fontSize = 9.0;
};

/*! \brief A site's label as placed: its text, the chip behind it and its font size. */
struct ValueLabel {
    std::size_t site = 0; //!< the site's index in data.siteValue()
    std::string text;     //!< the value, e.g. "5871.5"
    CanvasRect box;       //!< the chip, centred on the site or moved in, logical units
    double fontSize = 0;  //!< points
    CanvasPoint at;       //!< the site on the canvas, logical units
};

/*! \brief The decimals of every label of a value plot over \a lo .. \a hi: those of
 *         niceTicks(lo, hi, 30). */
int valueDecimals(double lo, double hi);

/*! \brief The font sizes a value plot's labels may take, in points. */
struct ValueLabelSizes {
    double largest = 9.0;  //!< the size where every label fits at it
    double smallest = 6.0; //!< the least size; below it labels may overlap
};

/*!
 * \brief The label of every site of \a data at \a geometry, in site order, all in one font
 *        size: the largest of \a sizes at which no chip overlaps another once moved inside
 *        \a bounds, or the smallest. A chip is centred on its site, moved only as far as
 *        needed to lie within \a bounds (centred where it is larger). At the smallest size a
 *        chip that overlaps another moves to the nearest free place close to its site where
 *        there is one (no chip kept there, no other site under it), else stays and overlaps.
 */
std::vector<ValueLabel> placeValueLabels(const FigureCanvas &canvas, const wafer &data,
                                         const MapGeometry &geometry, const CanvasRect &bounds,
                                         const ValueLabelSizes &sizes, int decimals);

/*!
 * \brief Draws the modern value plot of \a data into \a area of \a canvas (logical units), in
 *        the frame modernMapFrame() gives: the wafer, a small dot of its color at every site,
 *        the labels of placeValueLabels() within the plot's frame (those moved off their
 *        sites tied to them by a thin line) on chips of their color
 *        (white text on dark chips, dark on light), the wafer outline, the axes, the color bar and
 * the title line, as \a options say. Does not clear the area.
 */
void drawModernValuePlot(const wafer &data, FigureCanvas &canvas, const ModernValueOptions &options,
                         CanvasRect area);

} // namespace quorvel
