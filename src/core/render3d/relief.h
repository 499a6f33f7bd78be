#pragma once

// The two drawings of a data set standing on the tilted wafer: the relief (a grid of
// four-cornered cells) and the bars (one per site), each called with its options and a target.

#include "draw/target_area.h"
#include "modern/relief_options.h"
#include <QuorvelPlots/figure_style.h>

#include <cstdint>
#include <optional>

namespace quorvel {

class PlotSurface;
class wafer;

/*! \brief How drawRelief draws; the defaults are those of a new relief control. */
struct ReliefOptions {
    /*! \brief Grid spacing across the grid in mm; raised until a cell covers a device pixel. */
    float resolutionX = 5.0f;
    /*! \brief Grid spacing along the grid in mm; raised as resolutionX is. */
    float resolutionY = 5.0f;
    /*! \brief Height of the data maximum in mm of the wafer plane. */
    float heightScale = 40.0f;
    /*! \brief Rotation of the grid in degrees. */
    float gridRotation = 40.0f;
    /*! \brief Rotation of the wafer in degrees. */
    float waferRotation = 40.0f;
    /*! \brief Elevation the wafer is seen from in degrees (90: from above). */
    float inclination = 35.0f;
    /*! \brief 1 and 5 interval colors, 2 outlines only, 3 white cells, 4 sigma colors; other
     *         values as 2. */
    std::int16_t plotStyle = 1;
    /*! \brief Sigma colors (style 4): the band of mean ± this many standard deviations. */
    float sigmaRange = 0.5f;
    /*! \brief A print: there is no top view with its blank cells in the first system color. */
    bool printing = false;
    /*! \brief Classic: the cells on whole device pixels; Modern: drawModernRelief() on the
     *         surface's figure canvas, where it has one. */
    FigureStyle style = FigureStyle::Classic;
    /*! \brief The modern relief's settings; its faces follow plotStyle and sigmaRange. */
    ModernReliefOptions modern{};
};

/*! \brief How drawBars draws; the defaults are those of a new bar control. */
struct BarOptions {
    /*! \brief Half the footprint of a bar along its own x, mm. */
    float halfWidth = 5.0f;
    /*! \brief Half the footprint of a bar along its own y, mm. */
    float halfDepth = 5.0f;
    /*! \brief Height of a bar in mm per value unit above the floor. */
    float heightScale = 1.0f;
    /*! \brief Rotation of each bar about its own axis in degrees. */
    float barRotation = 40.0f;
    /*! \brief Rotation of the wafer in degrees. */
    float waferRotation = 40.0f;
    /*! \brief Elevation the wafer is seen from in degrees (90: from above). */
    float inclination = 35.0f;
    /*! \brief Classic: the faces on whole device pixels; Modern: drawModernBars() on the
     *         surface's figure canvas, where it has one. */
    FigureStyle style = FigureStyle::Classic;
    /*! \brief The modern bars' settings. */
    ModernReliefOptions modern{};
};

/*! \brief What a relief or bar drawing writes back into its data set. */
struct ReliefResult {
    /*! \brief The floor of the height scale (below the lowest value); none when it could not
     *         be computed. */
    std::optional<float> floor;
};

/*!
 * \brief Draws \a data as a relief on \a plot: a grid over the wafer, every cell a
 *        four-cornered polygon from the far side to the near side.
 *
 * The own area is cleared first; a rectangle target (on the printer always the rectangle) is
 * drawn into without clearing. A failed step falls back to the target's rectangle at 300 dots
 * per inch and the drawing carries on. With the Modern style and a surface that has a figure
 * canvas the modern relief is drawn into the target area instead and the result holds no floor.
 */
ReliefResult drawRelief(const wafer &data, PlotSurface &plot, const ReliefOptions &options,
                        const RenderTarget &target);

/*!
 * \brief Draws every site of \a data as a bar standing on the tilted wafer, from the back to
 *        the front, each with its top and the sides facing the viewer in its band color.
 *
 * Targets and failed steps as drawRelief.
 */
ReliefResult drawBars(const wafer &data, PlotSurface &plot, const BarOptions &options,
                      const RenderTarget &target);

/*!
 * \brief Stores \a result in \a data as the drawing operations of wafer do: Low takes the
 *        floor, then the plot limits are re-applied (which sets range, HiLo and Low from them).
 */
void keepReliefResult(wafer &data, const ReliefResult &result);

} // namespace quorvel
