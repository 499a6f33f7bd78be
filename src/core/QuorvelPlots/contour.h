#pragma once

#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file contour.h
 * \brief The options of the contour plot, its conversion grid of rings and triangles, and
 *        the outcome of a drawing. The drawing itself is wafer::D2Contour.
 */

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel {

/*! \brief What the contour plot marks: the measured sites, the conversion points, nothing. */
enum ExconEnum : std::int16_t {
    Exact = 1,     //!< the measured sites
    Converted = 2, //!< the points of the conversion grid
    None = 3,      //!< no marks
};

/*! \brief The size of the conversion grid. */
enum ResoEnum : std::int16_t {
    LowQuality = 0,  //!< 5 rings
    HighQuality = 1, //!< 10 rings
    Automatic = 2,   //!< the fewest rings (2 .. 10) with at least as many points as sites
};

/*! \brief Colored lines or black lines. */
enum DrawColEnum : std::int16_t {
    ColorPlot = -1, //!< lines in the data set's sigma colors
    BWhitePlot = 0, //!< black lines
};

/*!
 * \brief The conversion grid of the contour plot: the centre and r concentric rings over the
 *        test circle, cut into triangles.
 *
 * Point 1 is the centre; ring i (1 .. r) has 8i points at the radius i·test_diam/(2r),
 * point 0 of each ring at 6 o'clock, numbered counterclockwise. Points are stored from index
 * 0 (point 1); triangles hold 0-based point indices in the vertex order the level tracing
 * uses.
 */
struct QUORVEL_EXPORT ConversionGrid {
    std::int32_t rings = 0;   //!< r, the number of rings around the centre
    std::vector<float> x;     //!< x of each point, mm
    std::vector<float> y;     //!< y of each point, mm
    std::vector<float> value; //!< the interpolated value at each point
    std::vector<std::array<std::int32_t, 3>> triangles; //!< three point indices each
};

/*! \brief How a contour drawing ended. */
enum class ContourResult {
    Drawn, //!< the disc, the lines and the marks were drawn
    /*! The line distance is too small for the data: only the disc was drawn. The caller
     *  tells the user with contourDistanceMessage() titled contourDistanceTitle(). */
    DistanceTooSmall,
};

/*! \brief "Difference of Mean, Maximum, and Minimum too small". */
QUORVEL_EXPORT const char *contourDistanceMessage();
/*! \brief "No Contour Plot possible". */
QUORVEL_EXPORT const char *contourDistanceTitle();

} // namespace quorvel
