#pragma once

// The wafer on a modern map: millimetres placed on the canvas, the outline with its flat or
// notch, the flat's line, and the sites as small dots.

#include <QuorvelPlots/figure_canvas.h>

#include <cstdint>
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

/*!
 * \brief A site dot (a filled disc with a thin translucent white rim) as small premultiplied
 *        images, one for each of Phases × Phases places of its centre within a device pixel,
 *        made when first used: on a pixel image one image per dot is far quicker than two
 *        antialiased discs, and its centre lies within an eighth of a pixel of the true one.
 */
class SiteDotSprites {
public:
    static constexpr int Phases = 4;              //!< places across and down a pixel
    static constexpr double RimShare = 1.45;      //!< the rim's radius over the dot's
    static constexpr std::uint8_t RimAlpha = 220; //!< the rim's opacity

    /*! \brief Dots of \a radius logical units in \a color on a canvas of pixel \a ratio. */
    SiteDotSprites(double radius, Color color, double ratio);

    /*! \brief The image for a centre in phase (\a phaseX, \a phaseY), each 0 .. Phases - 1. */
    const CanvasImage &sprite(int phaseX, int phaseY);

    /*! \brief Where the centre lies in that image, in its pixels from its top left corner. */
    CanvasPoint centreIn(int phaseX, int phaseY) const;

    /*! \brief Draws the dot centred at \a at (logical units), pixel for pixel. */
    void draw(FigureCanvas &canvas, CanvasPoint at);

private:
    double m_ratio;
    double m_dot; // radii in device pixels
    double m_rim;
    Color m_color;
    int m_side; // the images' side in pixels, odd
    std::vector<CanvasImage> m_sprites;
};

/*! \brief A filled dot of \a radius units with a thin white rim at every site of \a data,
 *         drawn on top of what is there, never clipped by this function; on a pixel image
 *         from SiteDotSprites. */
void drawSiteDots(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                  double radius, Color color = rgb(20, 20, 20));

} // namespace quorvel
