#pragma once

#include <QuorvelPlots/numeric.h>

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace quorvel {

/*! \brief Pixels for a length in 1/1440 inch on \a widget, from its logical resolution. Every
 *         layout length of the controls goes through here. */
inline int twipsToPixels(double twips, const QWidget &widget)
{
    const double pixels = twips * widget.logicalDpiX() / 1440.0;
    // Layout lengths are small; the clamp keeps a hostile size from overflowing an int.
    return toInt32(std::clamp(pixels, -1.0e6, 1.0e6));
}

/*! \brief The length in 1/1440 inch of \a pixels on \a widget. */
inline double pixelsToTwips(int pixels, const QWidget &widget)
{
    return pixels * 1440.0 / widget.logicalDpiX();
}

/*! \brief Places \a child at (left, top) with the size width × height, all in 1/1440 inch. */
inline void placeTwips(QWidget &child, double left, double top, double width, double height)
{
    const QWidget &ref = child;
    child.setGeometry(twipsToPixels(left, ref), twipsToPixels(top, ref), twipsToPixels(width, ref),
                      twipsToPixels(height, ref));
}

} // namespace quorvel
