#pragma once

// The modern line scan: the profile along a section as an antialiased line over a light grid,
// with a position axis in mm along the section and a value axis with the unit.

#include "modern/figure_layout.h"
#include <QuorvelPlots/figure_canvas.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

class wafer;

/*! \brief The settings of a modern line scan. */
struct ModernProfileOptions {
    /*! \brief The profile line's color: a calm blue. */
    Color lineColor = rgb(38, 98, 166);
    /*! \brief The values' unit, e.g. "nm"; shown in the value axis's title and the title line. */
    std::string unit;
    /*! \brief The statistics line (statisticsTitle) above the plot. */
    bool showTitle = false;
    /*! \brief The size of the text in points. */
    double fontSize = 9.0;
};

/*! \brief A profile to draw: the values at points along the section, each at its distance
 *         from the section's start in mm. */
struct ProfileSamples {
    /*! \brief The section's start and end on the wafer, mm. */
    struct Ends {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    };
    std::vector<double> distance; //!< mm from the start, ascending
    std::vector<double> value;    //!< the interpolated value there
    /*! \brief Where the section runs, named in the position axis's title when known. */
    std::optional<Ends> ends;
};

/*! \brief Where a modern line scan's parts lie and the ranges its axes span. */
struct ModernProfileFrame {
    FigureLayout layout; //!< the rectangles of the title, plot and axes
    double length = 1.0; //!< the section's length in mm: the position axis runs 0 .. length
    double lo = 0.0;     //!< the value at the bottom of the value axis
    double hi = 1.0;     //!< the value at its top, above lo

    /*! \brief The canvas point of \a distance mm along the section at \a value. */
    CanvasPoint at(double distance, double value) const;
};

/*!
 * \brief The frame drawModernProfile() draws \a samples of \a data in: the layout of \a area
 *        (labels measured on \a canvas), the position axis over the whole section and the value
 *        axis over the data set's plot limits with a twentieth of their span beyond each end.
 *        An empty plot when the area has no room.
 */
ModernProfileFrame modernProfileFrame(const wafer &data, const ProfileSamples &samples,
                                      const FigureCanvas &canvas,
                                      const ModernProfileOptions &options, const CanvasRect &area);

/*!
 * \brief Draws the modern line scan of \a samples into \a area of \a canvas (logical units):
 *        a light grid at the axes' ticks, the profile as one antialiased line through the
 *        samples at their exact positions (clipped to the plot), the position axis "distance
 *        (mm)" from the section's start, the value axis with the unit, and the title line, as
 *        \a options say. Does not clear the area. Raises the library's errors.
 */
void drawModernProfile(const wafer &data, const ProfileSamples &samples, FigureCanvas &canvas,
                       const ModernProfileOptions &options, CanvasRect area);

} // namespace quorvel
