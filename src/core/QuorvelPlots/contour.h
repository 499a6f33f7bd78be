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
enum ExconEnum : std::int16_t { Exact = 1, Converted = 2, None = 3 };

/*! \brief The size of the conversion grid. */
enum ResoEnum : std::int16_t { LowQuality = 0, HighQuality = 1, Automatic = 2 };

/*! \brief Colored lines or black lines. */
enum DrawColEnum : std::int16_t { ColorPlot = -1, BWhitePlot = 0 };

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
    std::int32_t rings = 0;
    std::vector<float> x, y, value; //!< mm, and the interpolated value at each point
    std::vector<std::array<std::int32_t, 3>> triangles;
};

/*! \brief How a contour drawing ended. */
enum class ContourResult {
    Drawn,
    /*! The line distance is too small for the data: only the disc was drawn. The caller
     *  tells the user with contourDistanceMessage() titled contourDistanceTitle(). */
    DistanceTooSmall,
};

/*! \brief "Difference of Mean, Maximum, and Minimum too small". */
QUORVEL_EXPORT const char *contourDistanceMessage();
/*! \brief "No Contour Plot possible". */
QUORVEL_EXPORT const char *contourDistanceTitle();

} // namespace quorvel
