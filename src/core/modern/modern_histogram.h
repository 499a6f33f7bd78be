#pragma once

// The modern histogram: antialiased bars with thin gaps, the Gauss curve, the mean and sigma
// markers, a value axis and a count axis, in the four orientations of the classic one.

#include "modern/figure_layout.h"
#include "render1d/histogram_counts.h"
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/histogram.h>

#include <string>

namespace quorvel {

class wafer;

/*! \brief The settings of a modern histogram. */
struct ModernHistogramOptions {
    /*! \brief The bars' colors by their class's value along the map; null: every bar in
     *         barColor. */
    const ColorMap *colorMap = nullptr;
    /*! \brief The bars' one color without a color map: a calm blue. */
    Color barColor = rgb(92, 134, 184);
    /*! \brief The Gauss curve's color. */
    Color curveColor = rgb(196, 78, 52);
    /*! \brief The values' unit, e.g. "nm"; shown in the value axis's title and the title line. */
    std::string unit;
    /*! \brief The statistics line (statisticsTitle) above the plot. */
    bool showTitle = false;
    /*! \brief The size of the text in points. */
    double fontSize = 9.0;
};

/*! \brief Where a modern histogram's parts lie and the ranges its axes span. */
struct ModernHistogramFrame {
    FigureLayout layout;        //!< the rectangles of the title, plot and axes
    bool turned = false;        //!< the class axis runs upwards (vbLeft, vbRight)
    double classLo = 0.0;       //!< the value at the start of the class axis (the first class)
    double classHi = 1.0;       //!< the value at its end (the last class), above classLo
    double countTop = 1.0;      //!< the count at the far end of the count axis, above the tallest
                                //!< bar and the curve's peak by room for the sigma labels
    PlotTyEnum form = vbbottom; //!< where the bars stand
};

/*! \brief The frame drawModernHistogram() draws in: the layout of \a area (labels measured on
 *         \a canvas) and the axes' ranges. An empty plot when the area has no room. */
ModernHistogramFrame modernHistogramFrame(const HistogramCounts &counts, const FigureCanvas &canvas,
                                          const ModernHistogramOptions &options, PlotTyEnum form,
                                          const CanvasRect &area);

/*! \brief The highest count a modern histogram of \a counts reaches over the class axis
 *         \a classLo .. \a classHi: its tallest bar (maxHauf) or the Gauss curve's peak. */
double curvePeak(const HistogramCounts &counts, double classLo, double classHi);

/*! \brief The point on the canvas at value \a value along the class axis and \a count along
 *         the count axis of \a frame. */
CanvasPoint histogramPoint(const ModernHistogramFrame &frame, double value, double count);

/*!
 * \brief Draws the modern histogram of \a counts (counted from \a data) into \a area of
 *        \a canvas (logical units): a bar per class from the baseline to its count with thin
 *        gaps, the Gauss curve scaled as the classic curve, the mean and ±1..3 sigma markers
 *        within the value range as thin dashed lines labelled "−3σ" .. "+3σ" (a true minus sign),
 * the value axis with the unit and the count axis on whole numbers, and the title line, as \a
 * options say. \a form places the bars as the classic orientations do: standing on the bottom
 *        (vbbottom), hanging from the top (vbTop), growing rightwards from the left edge
 *        (vbLeft) or leftwards from the right edge (vbRight), the class axis running upwards in
 *        the last two. Does not clear the area. Raises the library's errors.
 */
void drawModernHistogram(const wafer &data, const HistogramCounts &counts, FigureCanvas &canvas,
                         const ModernHistogramOptions &options, PlotTyEnum form, CanvasRect area);

} // namespace quorvel
