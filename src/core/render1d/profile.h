#pragma once

// The value profile along a section of the wafer, called with its options and a target.

#include "draw/target_area.h"
#include "modern/modern_profile.h"
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/figure_style.h>

#include <cstdint>

namespace quorvel {

class PlotSurface;
class wafer;

/*! \brief A section of the wafer: through a point at an angle, or from a start point towards
 *         an end point; it runs over the whole chord of the test circle. */
struct ProfileSection {
    /*! \brief Through (x1, y1) at angle degrees; false: from (x1, y1) towards (x2, y2). */
    bool angleMode = true;
    /*! \brief The angle of the section in degrees (angle mode): 0 upwards, 90 from right to
     *         left. */
    std::int16_t angle = 0;
    /*! \brief The point the section passes through (angle mode) or starts at, mm. */
    float x1 = 0.0f, y1 = 0.0f;
    /*! \brief The point the section runs towards (line mode), mm. */
    float x2 = 0.0f, y2 = 0.0f;
};

/*! \brief How drawProfile draws; the defaults are those of a new line scan control. */
struct ProfileOptions {
    /*! \brief The number of straight segments of the profile, at least 1. */
    std::int16_t segments = 88;
    /*! \brief Where the profile is taken. */
    ProfileSection section;
    /*! \brief The color of the profile line (dark red, palette color 4, by default). */
    Color color = paletteColor(4);
    /*! \brief Classic: line segments of the surface across the target; Modern:
     *         drawModernProfile() on the surface's figure canvas, where it has one. */
    FigureStyle style = FigureStyle::Classic;
    /*! \brief The modern line scan's settings (its line takes modern.lineColor, not color). */
    ModernProfileOptions modern{};
};

/*!
 * \brief Draws the value profile of \a data along the section and sets data.Low, the floor of
 *        the value axis.
 *
 * The profile fills the target: its rectangle (in the surface's units, or in 1/1440 inch) or
 * the whole surface; the surface is never cleared and the profile is not clipped. With 3 sites
 * or fewer nothing is drawn and Low keeps its value. Every value is interpolated before the
 * first segment is drawn, so an error leaves the surface untouched. Raises
 * InvalidArgumentError for fewer than 1 segment or a section that misses the test circle, and
 * DivisionByZeroError for a value axis without length.
 *
 * Takes the data set to write: Low is set before the segments are drawn, which read it, and
 * stays set when the surface fails on a segment.
 *
 * With the Modern style and a surface that has a figure canvas the modern line scan of the
 * same values is drawn into the target area instead (the own area cleared first), its position
 * axis the distance from the section's start; the same errors are raised before anything is
 * drawn, and \a data is left as it is.
 */
void drawProfile(wafer &data, PlotSurface &plot, const ProfileOptions &options,
                 const RenderTarget &target);

} // namespace quorvel
