#pragma once

#include "model/numeric.h"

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
    if (raster.n < 4) {
        raster.n = 4;
        raster.res = testDiameter / 8.0;
    } else if (raster.n > 100) {
        raster.n = 100;
        raster.res = testDiameter / 200.0;
    }
    return raster;
}

} // namespace quorvel
