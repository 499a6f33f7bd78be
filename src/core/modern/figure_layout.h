#pragma once

// Where the parts of a modern figure go: the title line, the plot, the color bar and the axes,
// with margins that follow the font size.

#include <QuorvelPlots/figure_canvas.h>

namespace quorvel {

/*! \brief The em of \a font in logical units: its size in points at 96 units to the inch. */
inline double fontEm(const CanvasFont &font)
{
    return font.size * 4.0 / 3.0;
}

/*! \brief What a figure shows around its plot, for layoutFigure(). */
struct FigureParts {
    bool title = false;       //!< a title line above the plot
    bool xAxis = false;       //!< a horizontal axis below the plot, its labels and title
    bool yAxis = false;       //!< a vertical axis left of the plot (a map's y, a profile's values)
    bool colorBar = false;    //!< a color bar right of the plot, its labels and the unit
    bool square = false;      //!< the plot is a square (maps), centred in the room left
    double yLabelWidth = 0.0; //!< the widest y tick label in logical units; 0: 2.5 em
    double barLabelWidth = 0.0; //!< the widest color bar label in logical units; 0: 3 em
};

/*! \brief The rectangles of a figure's parts, in the canvas's logical units; a part not
 *         shown has an empty rectangle. */
struct FigureLayout {
    CanvasRect title;    //!< the title line, as wide as the area, just above the plot
    CanvasRect plot;     //!< the data area, framed by the axes
    CanvasRect colorBar; //!< the color bar with its extended ends, as tall as the plot
    CanvasRect xAxis;    //!< below the plot: ticks, labels and title of the x axis
    CanvasRect yAxis;    //!< left of the plot: ticks, labels and title of the y axis
};

/*!
 * \brief The layout of \a parts in \a area for text in \a font.
 *
 * The margins are multiples of the font's em (the y axis and the color bar also take their
 * widest label), so a larger font gives the text more room and the plot less. A plot that
 * would have no room left gets an empty rectangle.
 */
FigureLayout layoutFigure(const CanvasRect &area, const FigureParts &parts, const CanvasFont &font);

} // namespace quorvel
