#pragma once

// The histogram renderer: bars, Gauss curve, sigma markers, control limits, ticks and labels
// of the site values in one of four orientations.

#include "draw/target_area.h"
#include "modern/modern_histogram.h"
#include <QuorvelPlots/figure_style.h>
#include <QuorvelPlots/histogram.h>

#include <cstdint>

namespace quorvel {

class PlotSurface;
class wafer;

/*! \brief What a histogram drawing shows and where it lies; lengths are in the target's unit
 *         (pixels for the own area). */
struct HistogramOptions {
    /*! \brief Where the bars stand; a value that is not a PlotTyEnum stands them on the bottom. */
    PlotTyEnum orientation = vbbottom;
    /*! \brief The number of classes, rounded halves to even; fewer than 1 draws no bars. */
    float classes = 10.0f;
    /*! \brief The left edge of the plot area inside histPic (x0). */
    float x0 = 0.0f;
    /*! \brief The top edge of the plot area inside histPic (y0). */
    float y0 = 0.0f;
    /*! \brief The area's width as the caller sees it (breite). */
    float width = 0.0f;
    /*! \brief The area's height as the caller sees it (hoehe). */
    float height = 0.0f;
    /*! \brief The length of the ticks on histPic (laenge). */
    std::int16_t tickLength = 4;
    /*! \brief Classic: bars, ticks and labels on whole device pixels over Plot and histPic;
     *         Modern: drawModernHistogram() on Plot's figure canvas, where it has one. */
    FigureStyle style = FigureStyle::Classic;
    /*! \brief The modern histogram's settings; its orientation is the one above. */
    ModernHistogramOptions modern{};
};

/*! \brief What a histogram drawing writes back into its data set. */
struct HistogramResult {
    std::int16_t maxHauf = 0; //!< the top of the count axis
    float gaussMax = 0.0f;    //!< the Gauss curve's scale

    /*! \brief Stores the result in \a data's maxHauf and GaussMax. */
    void storeInto(wafer &data) const;
};

/*!
 * \brief Draws the histogram of \a data's site values: bars and the Gauss curve on \a plot,
 *        ticks and labels on \a histPic (the same surface when printing).
 *
 * The target's left and top place the plot area on \a plot, its kind and unit say how the
 * geometry is read: the own area takes every length in pixels and draws as a picture area
 * (labels beside the area, the surfaces refreshed); a rectangle is a print area, its lengths
 * (options and corner alike) converted from 1/1440 inch with \a plot's pixel size, or taken
 * as they are in surface units. The target's width and height are not read: the area's extent
 * is options.width × options.height. A failed step falls back to the geometry at 300 dots per
 * inch and the drawing carries on; nothing is raised.
 *
 * With the Modern style and a Plot that has a figure canvas the modern histogram is drawn into
 * the target area of Plot alone (options.width × options.height from the target's corner for a
 * rectangle, Plot's whole area, cleared first, for the own area); histPic is cleared on screen
 * and left blank. The counts are returned as in the classic drawing.
 */
HistogramResult drawHistogram(const wafer &data, PlotSurface &plot, PlotSurface &histPic,
                              const HistogramOptions &options, const RenderTarget &target);

} // namespace quorvel
