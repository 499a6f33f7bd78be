#pragma once

#include "draw/visible_grid.h"
#include <QuorvelPlots/numeric.h>

#include <algorithm>
#include <cstdint>

namespace quorvel {

/*! \brief The raster the colored maps lay over the test circle: 2n × 2n cells of res mm;
 *         node (i, j) lies at ((n - i)·res, (n - j)·res), so i runs from right to left and j
 *         from top to bottom. */
struct MapRaster {
    std::int32_t n = 0;
    double res = 0;

    double x(std::int32_t i) const { return (n - i) * res; }
    double y(std::int32_t j) const { return (n - j) * res; }
    /*! \brief The raster's width and height in mm. */
    double span() const { return 2.0 * n * res; }
};

/*! \brief The fewest and the most cells of a map raster from the centre to the edge. */
inline constexpr std::int32_t MapRasterFewest = 4;
inline constexpr std::int32_t MapRasterMost = 100;

/*!
 * \brief The raster for cells of \a resolution mm over a test circle of \a testDiameter mm:
 *        4 to 100 cells from the centre to the edge; outside that the cells are resized to
 *        the bound. A cell count beyond 16 bits (a resolution of 0 or nearly 0) counts as 0,
 *        which gives 4 cells.
 */
inline MapRaster fitMapRaster(double testDiameter, double resolution)
{
    MapRaster raster;
    raster.res = resolution;
    try {
        raster.n = toInt16(testDiameter / 2.0 / resolution);
    } catch (const OverflowError &) {
        raster.n = 0;
    }
    if (raster.n < MapRasterFewest) {
        raster.n = MapRasterFewest;
        raster.res = testDiameter / 8.0;
    } else if (raster.n > MapRasterMost) {
        raster.n = MapRasterMost;
        raster.res = testDiameter / 200.0;
    }
    return raster;
}

/*!
 * \brief The raster a map spanning \a pixels device pixels draws for \a resolution: the one
 *        of fitMapRaster(), unless its cells would be smaller than a device pixel.
 *
 * A finer resolution, also one so fine that its cell count overflows, is coarsened first to
 * the finest raster whose cells cover a device pixel each (a raster of 2n cells spans the
 * map's pixels exactly), so that no node is interpolated that the map cannot show. The
 * coarsest raster stays the bound below. Resolutions that are not positive numbers are left
 * to fitMapRaster().
 */
inline MapRaster fitVisibleMapRaster(double testDiameter, double resolution, double pixels)
{
    const std::int32_t shown = std::clamp(visibleCells(pixels) / 2, MapRasterFewest, MapRasterMost);
    // The cells from the centre to the edge the resolution asks for, before any bound.
    const double wanted = roundHalfEven(testDiameter / 2.0 / resolution);
    if (resolution > 0.0 && wanted > shown)
        resolution = testDiameter / (2.0 * shown);
    return fitMapRaster(testDiameter, resolution);
}

} // namespace quorvel
