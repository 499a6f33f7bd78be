#pragma once

// The modern relief and bars: antialiased faces at sub-pixel geometry, each shaded by its
// normal on top of its color, with a value axis, the color bar and the title line.

#include "modern/figure_layout.h"
#include "render3d/relief.h"
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/figure_canvas.h>

#include <cstdint>

namespace quorvel {

class wafer;

/*! \brief How the faces of a modern relief are colored, from the classic plot style. */
enum class ReliefFaces {
    Colored,  //!< the color map's color of the value, shaded (styles 1 and 5)
    Sigma,    //!< the modern sigma class colors, shaded (style 4)
    White,    //!< white, shaded (style 3)
    Outlines, //!< white with thin dark outlines, unshaded (style 2 and any other)
};

/*! \brief The faces of plot style \a plotStyle. */
ReliefFaces reliefFaces(std::int16_t plotStyle);

/*! \brief A direction in the viewer's space: x to the right, y up the screen, z towards the
 *         viewer. */
struct ViewVector {
    double x = 0.0, y = 0.0, z = 0.0;
};

/*!
 * \brief The brightness of a face with normal \a normal (any length, not zero) under the fixed
 *        light from the viewer's upper left: lambert with an ambient term, 1 for a level face
 *        seen at \a inclination degrees, more for a face turned to the light, less for one
 *        turned away.
 */
double faceLight(const ViewVector &normal, double inclination);

/*! \brief faceLight() for one inclination, its level face's brightness worked out once. */
class FaceLight {
public:
    /*! \brief The light of faces seen at \a inclination degrees. */
    explicit FaceLight(double inclination);
    /*! \brief faceLight(\a normal, inclination). */
    double operator()(const ViewVector &normal) const { return brightness(normal) / m_level; }

private:
    static double brightness(const ViewVector &normal);
    double m_level = 1.0;
};

/*! \brief \a color at brightness \a light: darker towards black below 1, lighter towards white
 *         above it. */
Color shadedColor(Color color, double light);

/*!
 * \brief Draws the modern relief of \a data into \a area of \a canvas (logical units): the
 *        classic grid of the view \a options give (rotations, inclination, height scale,
 *        spacings raised until a cell covers a device pixel), every cell antialiased and shaded
 *        by its normal, far cells first; the floor of the test circle, the value axis, the color
 *        bar (colored faces only) and the title line as options.modern says. Everything is
 *        clipped to \a area, which is not cleared. A data set of three sites or fewer shows no
 *        cells. Raises the library's errors.
 */
void drawModernRelief(const wafer &data, FigureCanvas &canvas, const ReliefOptions &options,
                      const CanvasRect &area);

/*!
 * \brief Draws the modern bars of \a data into \a area of \a canvas: a bar per site standing on
 *        the tilted wafer, far bars first, its top and the sides facing the viewer shaded by
 *        their normals on the color of its value; the value axis, the color bar and the title
 *        line as options.modern says. Clipped to \a area, which is not cleared. Raises the
 *        library's errors.
 */
void drawModernBars(const wafer &data, FigureCanvas &canvas, const BarOptions &options,
                    const CanvasRect &area);

} // namespace quorvel
