#pragma once

// Where a renderer draws on its surface, and the fallback to 300 dots per inch that its
// failed steps take.

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_surface.h>

#include <cstdint>

namespace quorvel {

/*! \brief A rectangle in device pixels, unrounded. */
struct PixelRect {
    double left = 0, top = 0, width = 0, height = 0;
};

/*!
 * \brief The target of a renderer in device pixels: the given rectangle (1/1440 inch) with
 *        the surface's pixel size on the printer or when \a showDispl is 1, otherwise the
 *        surface's whole scale area. Raises DivisionByZeroError for a pixel size of 0.
 */
inline PixelRect targetArea(const PlotSurface &plot, float left, float top, float width,
                            float height, std::int16_t showDispl)
{
    if (plot.isPrinter() || showDispl == 1) {
        return {checkedDivide(left, plot.PixelSizeX()), checkedDivide(top, plot.PixelSizeY()),
                checkedDivide(width, plot.PixelSizeX()), checkedDivide(height, plot.PixelSizeY())};
    }
    return {plot.ScaleLeft(), plot.ScaleTop(), plot.ScaleWidth(), plot.ScaleHeight()};
}

/*! \brief \a twips in pixels of a 300-dot-per-inch printer (4.8 units per pixel): the area a
 *         renderer falls back to after a failed step. */
inline double printerPixels(float twips)
{
    return twips / 4.8;
}

/*! \brief printerPixels rounded to a 16-bit integer; 0 when out of range. */
inline std::int16_t printerPixels16(float twips)
{
    try {
        return toInt16(printerPixels(twips));
    } catch (const QuorvelError &) {
        return 0;
    }
}

} // namespace quorvel
