#pragma once

// The color bar of a modern figure: the colors of its value range, continuous or in bands,
// nice ticks with the unit, and triangles at the ends whose data lie beyond the range.

#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/figure_canvas.h>

#include <functional>
#include <optional>
#include <string>

namespace quorvel {

/*!
 * \brief The colors of values on a color scale: \a map through \a mapping, blended or in
 *        \a bands bands (0: blended; a discrete map always shows its own bands).
 */
struct ScaleColors {
    const ColorMap *map = nullptr; //!< the map; null: viridis
    ColorScaleMapping mapping;     //!< the values at the ends, and the centre if any
    int bands = 0;                 //!< 0: continuous; otherwise that many bands

    /*! \brief The color of \a value: below lo the lowest color, above hi the highest. */
    Color operator()(double value) const;
};

/*! \brief What drawColorBar() draws. */
struct ColorBarSpec {
    CanvasRect rect;                      //!< the bar with room for its ends, as layoutFigure gives
    double lo = 0.0;                      //!< the value at the bottom of the bar
    double hi = 1.0;                      //!< the value at the top, above lo
    std::function<Color(double)> colorOf; //!< the color of a value; lo .. hi and beyond
    std::string unit;                     //!< beside the labels, reading upwards; empty: none
    bool extendLow = false;               //!< a triangle below the bar: data lie below lo
    bool extendHigh = false;              //!< a triangle above the bar: data lie above hi
    CanvasFont font;                      //!< the labels' font
    Color color = rgb(38, 38, 38);        //!< outline, ticks and text
    std::optional<AxisTicks> ticks;       //!< the labelled ticks; unset: nice ticks
};

/*!
 * \brief Draws \a bar on \a canvas: the colors of lo .. hi from the bottom up, one per device
 *        pixel row (so bands keep sharp edges), outlined; nice ticks on the right with labels
 *        in one number format and the unit beyond them; a triangle in the end color at each
 *        extended end. The ends' room (as tall as the bar is wide) is kept whether they are
 *        drawn or not, so that bars of one figure line up. Nothing for an empty rectangle or
 *        no colors.
 */
void drawColorBar(FigureCanvas &canvas, const ColorBarSpec &bar);

/*! \brief The part of \a rect the bar itself fills: \a rect less the ends' room. */
CanvasRect colorBarBody(const CanvasRect &rect);

} // namespace quorvel
