#pragma once

// The faces of the 3D figures filled straight into an image of device pixels, far faces
// first: a face inside the surface without antialiasing (its neighbours tile it, so no edge
// of it shows against anything else), a face on the outline with its edge coverage; and thin
// lines drawn into such an image (a contour plot's, into its field's image).

#include <QuorvelPlots/figure_canvas.h>

#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

/*!
 * \brief A box of device pixels, transparent at first, into which convex polygons are filled
 *        in the order drawn, each covering what lies under it (source over, premultiplied).
 *        Points are in device pixels of the whole canvas; the box starts at (left, top).
 */
class FaceRaster {
public:
    /*! \brief A box of \a width × \a height device pixels from (\a left, \a top); a negative
     *         extent counts as 0. */
    FaceRaster(int left, int top, int width, int height);
    /*! \brief The box of \a image's pixels from (\a left, \a top), drawn on over them. */
    FaceRaster(int left, int top, CanvasImage image);
    /*! \brief The box of the pixels \a rows (a canvas's own, say) from (\a left, \a top),
     *         drawn on over them where they are; image() is then empty. */
    FaceRaster(int left, int top, const CanvasPixelRows &rows);

    /*! \brief Movable (the pixels go along), not copyable. */
    FaceRaster(FaceRaster &&) = default;
    /*! \brief Movable. */
    FaceRaster &operator=(FaceRaster &&) = default;
    FaceRaster(const FaceRaster &) = delete;
    FaceRaster &operator=(const FaceRaster &) = delete;
    ~FaceRaster() = default;

    /*! \brief Sets every pixel whose centre lies inside the convex polygon \a points to
     *         \a pixel (premultiplied 0xAARRGGBB): no antialiasing, so faces that share edges
     *         tile the pixels exactly. */
    void fillAliased(std::span<const CanvasPoint> points, std::uint32_t pixel);

    /*! \brief Blends \a pixel over the pixels the polygon \a points covers, each by the part
     *         of its area covered: antialiased edges. */
    void fillSmooth(std::span<const CanvasPoint> points, std::uint32_t pixel);

    /*!
     * \brief Blends \a pixel over the thin line from \a from to \a to, \a width device pixels
     *        across, its ends reaching half the width beyond them (so that the pieces of a
     *        line meet without gaps), each pixel by the part of it the line covers. A width of one
     *        pixel or less draws a hairline as the canvas's thin lines look: one pixel thick
     *        along the axis it crosses more steeply, a little thinner on a slant.
     */
    void strokeSegment(CanvasPoint from, CanvasPoint to, double width, std::uint32_t pixel);

    /*!
     * \brief Smooths the edges of the convex polygon \a points, filled aliased before in
     *        \a pixel: blends \a pixel over a band a pixel wide along each edge, each pixel by
     *        its part in the band. Inside the edge the pixels already hold \a pixel; outside,
     *        each takes it by its part within half a pixel of the edge, as a smooth fill of
     *        the polygon moved half a pixel out would; the work goes with the edges' length,
     *        not with the polygon's area. Nothing for a polygon without area.
     */
    void smoothEdges(std::span<const CanvasPoint> points, std::uint32_t pixel);

    /*! \brief The box's left edge in device pixels of the canvas. */
    int left() const { return m_left; }
    /*! \brief The box's top edge. */
    int top() const { return m_top; }
    /*! \brief The pixels filled so far; empty for a box of pixels given as rows. */
    const CanvasImage &image() const { return m_image; }

private:
    /*! \brief The span of the polygon at height \a y in the box, as [from, to); false where
     *         the polygon does not reach \a y. */
    static bool span(std::span<const CanvasPoint> points, double y, double &from, double &to);

    /*! \brief Blends \a pixel over the line from \a from to \a to, \a width pixels across
     *         (0: a hairline, a pixel along the nearer axis), reaching \a reachOn pixels
     *         beyond both ends, each pixel by its part covered. */
    void band(CanvasPoint from, CanvasPoint to, double width, double reachOn, std::uint32_t pixel);

    /*! \brief The pixels of the box a smooth fill covers: the cover has \a width values a
     *         row, one more than the pixels for the cover past the right edge. */
    struct Window {
        int left = 0, top = 0, width = 0, height = 0;
    };

    /*! \brief Adds the edge \a from .. \a to (pixels of \a window, x within it) to
     *         m_cover, widening each row's written columns in m_rowFrom .. m_rowTo. */
    void addEdge(const Window &window, CanvasPoint from, CanvasPoint to);

    int m_left = 0;
    int m_top = 0;
    /*! \brief The pixel at column \a x and row \a y of the box, unchecked. */
    std::uint32_t &at(int x, int y) const
    {
        return m_pixels.first[static_cast<std::ptrdiff_t>(y) * m_pixels.stride + x];
    }

    CanvasImage m_image;        // the box's own pixels, unless it draws on given rows
    CanvasPixelRows m_pixels;   // where the pixels drawn on are: m_image's or the given rows
    std::vector<float> m_cover; // a smooth fill's cover changes over its window; zero after it
    std::vector<int> m_rowFrom; // the first column each row of the window was written in
    std::vector<int> m_rowTo;   // and the last
};

/*! \brief \a points moved \a distance outwards (inwards when negative) along the normals of
 *         the convex polygon's edges, each corner where its two moved edges meet, but no
 *         further than three times \a distance from where it was. Polygons of fewer than 3
 *         points or without area come back as they are; one moved inwards so far that it
 *         turns over comes back empty. */
std::vector<CanvasPoint> offsetConvex(std::span<const CanvasPoint> points, double distance);

} // namespace quorvel
