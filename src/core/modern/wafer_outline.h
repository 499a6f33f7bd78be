#pragma once

// The wafer on a modern map: millimetres placed on the canvas, the outline with its flat or
// notch, the flat's line, and the sites as small dots.

#include <QuorvelPlots/figure_canvas.h>

#include <span>
#include <vector>

namespace quorvel {

class wafer;

/*! \brief Where a map's millimetres lie on the canvas: x grows to the right, y upwards. */
struct MapGeometry {
    CanvasPoint centre; //!< the wafer centre on the canvas
    double scale = 1.0; //!< logical units per mm

    /*! \brief The canvas point of (\a x, \a y) mm. */
    CanvasPoint at(double x, double y) const
    {
        return {centre.x + scale * x, centre.y - scale * y};
    }
};

/*! \brief How a wafer's edge is marked: flat_ratio 1.0 is a notch, above 0.5 and below 1 a
 *         flat (0.98 the usual one), anything else a plain circle. */
enum class WaferMark { None, Flat, Notch };

/*! \brief The mark of \a flatRatio; see WaferMark. */
WaferMark waferMark(float flatRatio);

/*! \brief The y of the flat's line in mm, -(flat_ratio - 0.5) × wafer diameter, as the
 *         classic map cuts its raster there. */
double flatLineY(const wafer &data);

/*!
 * \brief The wafer's outline in canvas units: the circle of its diameter with the flat (a
 *        chord at flatLineY()) or the notch (a V at the bottom) cut out, counterclockwise on
 *        the wafer, closed by the first point. The flat and the notch lie at the bottom, as
 *        the classic maps place them.
 */
std::vector<CanvasPoint> waferOutline(const wafer &data, const MapGeometry &geometry);

/*! \brief Strokes waferOutline() with \a pen. */
void drawWaferOutline(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                      const CanvasPen &pen);

/*!
 * \brief Fills the wafer inside \a outline (waferOutline()) with \a brush, under an outline
 *        stroked afterwards. On a pixel image the fill is aliased (the outline's stroke covers
 *        its edge), and with \a underField it leaves out the test circle but its last pixel
 *        and a half, which the field's image drawn afterwards covers: a fraction of the cost.
 */
void fillWafer(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
               std::span<const CanvasPoint> outline, const CanvasBrush &brush, bool underField);

/*! \brief A filled dot of \a radius units with a thin white rim at every site of \a data,
 *         drawn on top of what is there, never clipped by this function. */
void drawSiteDots(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                  double radius, Color color = rgb(20, 20, 20));

} // namespace quorvel
