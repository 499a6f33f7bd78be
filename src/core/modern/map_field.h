#pragma once

// The interpolated field of a modern map: the library's interpolation at the nodes of the
// classic map's raster, and the image of its colors over the test circle's box.

#include "render2d/map_raster.h"
#include <QuorvelPlots/figure_canvas.h>

#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

class wafer;

/*! \brief The values at the nodes of a map raster, row by row from the top left (x = -n·res,
 *         y = n·res); NaN where a node lies too far outside the test circle to be shown. */
struct MapField {
    MapRaster raster;           //!< the nodes' raster
    std::vector<double> values; //!< (2n + 1)² values

    /*! \brief The nodes along each side. */
    int side() const { return 2 * raster.n + 1; }

    /*! \brief The field at (\a x, \a y) mm: bilinear between the four nearest nodes, those
     *         without a value left out; NaN where none of them has one. Beyond the raster the
     *         nearest edge node holds. */
    double at(double x, double y) const;
};

/*!
 * \brief The field of \a data on \a raster: every node inside the test circle and the first
 *        ring beyond it interpolated with wafer::Interpolation, the rows spread over the cores
 *        (model/parallel.h). A node whose interpolation fails takes the mean of its neighbours
 *        that have a value, so the image has no holes.
 */
MapField interpolateField(const wafer &data, const MapRaster &raster);

/*! \brief The pixels of a field's image: where its top left corner lies, how large a pixel is
 *         and how many there are. */
struct FieldWindow {
    double left = 0.0;  //!< x of the image's left edge, mm
    double top = 0.0;   //!< y of its top edge, mm (rows run downwards, to smaller y)
    double pixel = 1.0; //!< mm per pixel, across and down
    int columns = 0;    //!< pixels across
    int rows = 0;       //!< pixels down
};

/*! \brief The part of the wafer a field is shown on: the disc of \a radius mm around the
 *         centre, above \a flatY when it is set. */
struct FieldShape {
    double radius = 0.0;         //!< the test circle's radius, mm
    std::optional<double> flatY; //!< the flat's line, mm; unset: none
};

/*!
 * \brief The image of \a field over \a window, each pixel the color \a colorOf gives the field at
 *        its centre (looked up in a table of 4096 steps over the field's range, which
 *        \a colorOf fills once), its opacity the share of the pixel \a shape covers: the
 *        image is the field cut to the shape with antialiased edges, to be drawn pixel for
 *        pixel. The rows are spread over the cores.
 */
CanvasImage fieldImage(const MapField &field, const FieldWindow &window, const FieldShape &shape,
                       const std::function<Color(double)> &colorOf);

/*!
 * \brief The pixels of fieldImage() written into \a target, which holds the window's pixels:
 *        the covered ones replaced, those at the shape's edge drawn over what they show, the
 *        rest left as they are.
 */
void writeFieldPixels(const MapField &field, const FieldWindow &window, const FieldShape &shape,
                      const std::function<Color(double)> &colorOf, const CanvasPixelRows &target);

} // namespace quorvel
