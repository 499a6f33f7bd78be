#pragma once

// The modern colored map and sigma map: the interpolated field filling the test circle, axes
// in mm, the color bar with the unit, the wafer outline, the site dots and the title line.

#include "modern/figure_layout.h"
#include "modern/map_field.h"
#include "modern/wafer_outline.h"
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/figure_canvas.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace quorvel {

class wafer;

/*! \brief The settings of a modern map. */
struct ModernMapOptions {
    /*! \brief The color map; null counts as viridis. */
    const ColorMap *colorMap = ColorMap::named("viridis");
    /*! \brief 0: continuous colors; otherwise that many bands of one color each. */
    int bands = 0;
    /*! \brief The values at the ends of the color scale (low, high), resolved by the caller
     *         (e.g. from ColorLimits); without them the data set's plot limits minimal and
     *         maximal. */
    std::optional<std::pair<double, double>> limits;
    /*! \brief The value a diverging map keeps on its neutral middle, if any. */
    std::optional<double> centre;
    /*! \brief The values' unit, e.g. "nm"; shown on the color bar and in the title line. */
    std::string unit;
    /*! \brief Small dots at the sites. */
    bool showSites = true;
    /*! \brief The statistics line (statisticsTitle) above the map. */
    bool showTitle = false;
    /*! \brief The sigma map: three classes (below, within, above mean ± sigmaRange sigma)
     *         instead of the color scale. */
    bool sigma = false;
    /*! \brief The sigma classes' bound in standard deviations around the mean. */
    float sigmaRange = 1.0f;
    /*! \brief x and y axes in mm. */
    bool showAxes = true;
    /*! \brief The color bar beside the map; without it the map takes its room (a gallery
     *         shows one bar for all its maps). */
    bool showColorBar = true;
    /*! \brief The size of the text in points. */
    double fontSize = 9.0;
    /*! \brief The raster spacing in mm, as the classic map takes it (fitVisibleMapRaster). */
    double resolution = 5.0;
};

/*! \brief The colors of the sigma classes: coolwarm's blue end below, its red end above and
 *         its neutral middle within. */
struct SigmaColors {
    Color below;  //!< values below mean - k sigma
    Color within; //!< values within mean ± k sigma
    Color above;  //!< values above mean + k sigma
};

/*! \brief The modern colors of the sigma classes. */
SigmaColors modernSigmaColors();

/*! \brief Where a modern map's parts lie and the values its color scale spans. */
struct ModernMapFrame {
    FigureLayout layout;   //!< the rectangles of the title, plot, color bar and axes
    MapGeometry geometry;  //!< the wafer's millimetres on the canvas
    double lo = 0.0;       //!< the value at the low end of the color scale
    double hi = 1.0;       //!< the value at the high end, above lo
    double halfView = 0.0; //!< the plot's half width in mm (the axes run -halfView .. halfView)
};

/*!
 * \brief The frame drawModernMap() draws \a data in: the layout of \a area (labels measured
 *        on \a canvas), the wafer, 6 % larger than its diameter, centred in the square plot,
 *        and the color scale's ends (the limits, or the plot limits; equal ends are moved
 *        apart). An empty plot when the area or the wafer has no room.
 */
ModernMapFrame modernMapFrame(const wafer &data, const FigureCanvas &canvas,
                              const ModernMapOptions &options, const CanvasRect &area);

/*! \brief The part of \a data's wafer its field is shown on: the test circle, cut at the
 *         flat where the flat crosses it. */
FieldShape fieldShape(const wafer &data);

/*! \brief The field of \a data as a modern map at \a geometry on \a canvas interpolates it:
 *         on the raster of \a resolution mm the classic map takes, no finer than the test
 *         circle's device pixels. */
MapField modernMapField(const wafer &data, const FigureCanvas &canvas, const MapGeometry &geometry,
                        double resolution);

/*! \brief Draws \a field's image in the colors \a colorOf gives, cut to fieldShape() with
 *         antialiased edges, on whole device pixels over the test circle's box. */
void drawFieldImage(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                    const MapField &field, const std::function<Color(double)> &colorOf);

/*!
 * \brief Draws the modern map of \a data into \a area of \a canvas (logical units): the field
 *        interpolated on the raster of the classic map, colored at every device pixel of the
 *        test circle (cut at the flat where it crosses the circle, the edges antialiased) and
 *        drawn as one image, pixel for pixel; the wafer outline, the site
 *        dots, the axes, the color bar and the title line, as \a options say. Does not clear
 *        the area. A data set of three sites or fewer shows no field. Raises the library's
 *        errors (e.g. OverflowError for an area too large to raster).
 */
void drawModernMap(const wafer &data, FigureCanvas &canvas, const ModernMapOptions &options,
                   CanvasRect area);

} // namespace quorvel
