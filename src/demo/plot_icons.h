#pragma once

#include <QIcon>
#include <QPixmap>

namespace quorvel::demo {

/*! \brief How many plot pictures there are: one per launcher tab. */
inline constexpr int PlotIconCount = 9;

/*!
 * \brief The small picture of launcher tab \a tab (0 .. 8 in tab order: line scan, histogram,
 *        2D colored, contour, 3D colored, 2D sigma, 3D sigma, 2D value, 3D bar), \a size
 *        pixels square on a transparent ground; null for another number or a size below 1.
 */
QPixmap plotIcon(int tab, int size);

/*! \brief The program's window icon: a colored wafer map with its notch, in several sizes. */
QIcon applicationIcon();

} // namespace quorvel::demo
