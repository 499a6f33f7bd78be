#pragma once

// A straight axis along one side of a plot: nice ticks, their labels in one number format and
// the axis title with its unit.

#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/figure_canvas.h>

#include <string>

namespace quorvel {

/*! \brief The side of the plot an axis runs along; its ticks point away from the plot. */
enum class AxisSide { Bottom, Top, Left, Right };

/*! \brief What drawAxis() draws. */
struct AxisSpec {
    AxisSide side = AxisSide::Bottom; //!< the side of \a plot the axis runs along
    CanvasRect plot;                  //!< the plot the axis belongs to
    double lo = 0.0;   //!< the value at the left end (Bottom, Top) or the bottom end (Left, Right)
    double hi = 1.0;   //!< the value at the other end
    std::string title; //!< e.g. "x (mm)"; empty: none
    CanvasFont font;   //!< the labels' font; the title takes the same
    Color color = rgb(38, 38, 38); //!< lines and text
    bool wholeNumbers = false;     //!< ticks at whole numbers only (counts)
};

/*! \brief The title of an axis of \a quantity in \a unit: "x (mm)", or "x" without a unit. */
std::string axisTitle(const std::string &quantity, const std::string &unit);

/*! \brief The ticks an axis of \a length logical units shows for \a lo .. \a hi in \a font:
 *         about one per 4 em across and 2.5 em upwards, 2 to 10; a vertical axis of 2.5 em or
 *         more at least 3. */
AxisTicks axisTicks(double lo, double hi, double length, bool horizontal, const CanvasFont &font);

/*! \brief \a ticks on whole numbers only: a step below 1 becomes 1, a step of 2.5 × 10^k
 *         becomes 2 × 10^k, and the labels show no decimals. */
AxisTicks wholeTicks(const AxisTicks &ticks, double lo, double hi);

/*! \brief The width of the widest label of \a ticks in \a font on \a canvas. */
double widestTickLabel(const FigureCanvas &canvas, const AxisTicks &ticks, const CanvasFont &font);

/*!
 * \brief Draws \a axis on \a canvas: the line along the plot's side, a tick at each nice
 *        value pointing outwards, the labels (every one with the step's decimals) and the
 *        title, centred along the axis (a vertical axis's title reads from the bottom up).
 *        A range of equal ends or an empty plot draws nothing.
 */
void drawAxis(FigureCanvas &canvas, const AxisSpec &axis);

/*! \brief Draws \a axis as drawAxis() does, with \a ticks (those within the range) instead
 *         of its nice ticks. */
void drawAxis(FigureCanvas &canvas, const AxisSpec &axis, const AxisTicks &ticks);

} // namespace quorvel
