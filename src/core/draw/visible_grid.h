#pragma once

// The rule that bounds a renderer's work by what its target can show: a grid never has more
// than one cell per device pixel. Cells smaller than that merge on the device, so computing
// them (interpolating their nodes, painting their polygons) only costs time. Every renderer
// that lays a grid, a set of lines or a set of classes over its drawing asks these functions.

#include <QuorvelPlots/numeric.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvel {

/*! \brief The smallest cell a renderer draws, in device pixels: one device pixel. */
inline constexpr double MinCellPixels = 1.0;

/*! \brief True when a cell \a cellPixels device pixels wide (either sign: a mirrored drawing
 *         has negative lengths) is one the target shows apart from its neighbours; false for
 *         a smaller cell and for a size that is not a number. */
inline bool showsCell(double cellPixels)
{
    return std::fabs(cellPixels) >= MinCellPixels;
}

/*! \brief How many cells \a pixels device pixels show side by side: one per whole device
 *         pixel; 0 for less than one pixel or a length that is not a number. */
inline std::int32_t visibleCells(double pixels)
{
    const double cells = std::floor(std::fabs(pixels) / MinCellPixels);
    if (!(cells >= 0.0))
        return 0;
    return toInt32(std::fmin(cells, double{std::numeric_limits<std::int32_t>::max()}));
}

/*! \brief How many neighbouring cells of \a cellPixels device pixels must be merged into one
 *         for the target to show it: 1 when a cell already covers a device pixel, otherwise
 *         enough for one device pixel; the most a 32-bit count holds for a cell of size 0 or
 *         one that is not a number. */
inline std::int32_t cellsPerVisibleCell(double cellPixels)
{
    if (showsCell(cellPixels))
        return 1;
    const double merged = std::ceil(MinCellPixels / std::fabs(cellPixels));
    const double most = double{std::numeric_limits<std::int32_t>::max()};
    return toInt32(merged < most ? merged : most);
}

} // namespace quorvel
