#pragma once

// Where a renderer draws on its surface (its target), and the fallback to 300 dots per inch that
// its failed steps take.

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_surface.h>

#include <cstdint>

namespace quorvel {

/*! \brief A rectangle in device pixels, unrounded. */
struct PixelRect {
    double left = 0, top = 0, width = 0, height = 0;
};

/*! \brief The unit of a target rectangle: 1/1440 inch, or the surface's own scale units. */
enum class TargetUnit : std::uint8_t { Twips, SurfaceUnits };

/*!
 * \brief Where a renderer draws: the surface's own area (a control's picture, cleared first),
 *        or a rectangle of it (a print area, drawn into without clearing).
 *
 * The rectangle is kept for the own area too: a printer has no own area, so a renderer given
 * the own area of a printer draws into the rectangle.
 */
struct RenderTarget {
    enum class Kind : std::uint8_t { OwnArea, Rectangle };

    Kind kind = Kind::OwnArea;
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    TargetUnit unit = TargetUnit::Twips;

    /*! \brief The surface's whole area. */
    static constexpr RenderTarget ownArea() noexcept { return {}; }

    /*! \brief The rectangle (left, top, width, height) in \a unit. */
    static constexpr RenderTarget rectangle(float left, float top, float width, float height,
                                            TargetUnit unit = TargetUnit::Twips) noexcept
    {
        return {Kind::Rectangle, left, top, width, height, unit};
    }

    /*! \brief The target that the public drawing operations' display switch names: 1 is the
     *         rectangle, any other value the own area (keeping the rectangle for printers). */
    static constexpr RenderTarget fromDisplaySwitch(std::int16_t showDispl, float left, float top,
                                                    float width, float height,
                                                    TargetUnit unit = TargetUnit::Twips) noexcept
    {
        return {showDispl == 1 ? Kind::Rectangle : Kind::OwnArea, left, top, width, height, unit};
    }

    constexpr bool isRectangle() const noexcept { return kind == Kind::Rectangle; }
    constexpr bool isOwnArea() const noexcept { return kind == Kind::OwnArea; }
};

/*!
 * \brief The target in device pixels: the rectangle (converted from 1/1440 inch with the
 *        surface's pixel size, or taken as it is in surface units) on the printer or for a
 *        rectangle target, otherwise the surface's whole scale area. Raises
 *        DivisionByZeroError for a pixel size of 0.
 */
inline PixelRect targetArea(const PlotSurface &plot, const RenderTarget &target)
{
    if (plot.isPrinter() || target.isRectangle()) {
        if (target.unit == TargetUnit::SurfaceUnits)
            return {target.left, target.top, target.width, target.height};
        return {checkedDivide(target.left, plot.PixelSizeX()),
                checkedDivide(target.top, plot.PixelSizeY()),
                checkedDivide(target.width, plot.PixelSizeX()),
                checkedDivide(target.height, plot.PixelSizeY())};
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
