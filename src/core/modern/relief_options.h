#pragma once

// The settings of the modern relief and bar figures, kept apart from their drawing so that
// the classic options can hold them.

#include <QuorvelPlots/color_map.h>

#include <optional>
#include <string>
#include <utility>

namespace quorvel {

/*! \brief The settings of a modern relief or bar figure; the view (rotations, inclination,
 *         height scale) and the relief's plot style come from the classic options. */
struct ModernReliefOptions {
    /*! \brief The color map of the faces; null counts as viridis. */
    const ColorMap *colorMap = ColorMap::named("viridis");
    /*! \brief The values at the ends of the color scale (low, high), resolved by the caller;
     *         without them the data set's plot limits minimal and maximal. */
    std::optional<std::pair<double, double>> limits;
    /*! \brief The value a diverging map keeps on its neutral middle, if any. */
    std::optional<double> centre;
    /*! \brief The color scale in this many bands; 0 (the default) for a continuous one. */
    int bands = 0;
    /*! \brief The values' unit, e.g. "nm": on the value axis, the color bar and the title. */
    std::string unit;
    /*! \brief The statistics line (statisticsTitle) above the plot. */
    bool showTitle = false;
    /*! \brief The vertical value axis left of the plot. */
    bool showValueAxis = true;
    /*! \brief The size of the text in points. */
    double fontSize = 9.0;
};

} // namespace quorvel
