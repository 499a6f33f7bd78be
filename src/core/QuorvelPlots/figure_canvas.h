#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/quorvel_export.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/*!
 * \file figure_canvas.h
 * \brief FigureCanvas, the antialiased drawing interface at sub-pixel geometry that modern
 *        figures draw on beside PlotSurface, with its pens, brushes, fonts and images.
 */

namespace quorvel {

/*! \brief A point in a canvas's logical units, from its top left corner; y grows downwards. */
struct QUORVEL_EXPORT CanvasPoint {
    double x = 0.0; //!< logical units from the left edge
    double y = 0.0; //!< logical units from the top edge

    /*! \brief Points are equal when both coordinates are. */
    friend bool operator==(const CanvasPoint &, const CanvasPoint &) = default;
};

/*! \brief A rectangle in logical units: its top left corner and its extent. */
struct QUORVEL_EXPORT CanvasRect {
    double left = 0.0;   //!< x of the left edge
    double top = 0.0;    //!< y of the top edge
    double width = 0.0;  //!< extent across
    double height = 0.0; //!< extent downwards

    /*! \brief Rectangles are equal when every field is. */
    friend bool operator==(const CanvasRect &, const CanvasRect &) = default;
};

/*! \brief The extent of a canvas in logical units. */
struct QUORVEL_EXPORT CanvasSize {
    double width = 0.0;  //!< extent across
    double height = 0.0; //!< extent downwards

    /*! \brief Sizes are equal when both extents are. */
    friend bool operator==(const CanvasSize &, const CanvasSize &) = default;
};

/*! \brief Dash patterns of a pen; dashes and gaps scale with the pen's width. */
enum class CanvasDash : std::uint8_t {
    Solid,   //!< an unbroken line
    Dash,    //!< dashes
    Dot,     //!< dots
    DashDot, //!< dashes and dots by turns
};

/*!
 * \brief How the pieces of an open line meet at its inner points.
 *
 * Bevel suits a thin line through many points that turns little at each (a contour, a
 * profile): it looks as a round join does there and is much quicker to draw. On an image a
 * canvas may draw such a line, when solid and opaque, as straight pieces with square ends
 * that overlap at the joins.
 */
enum class CanvasJoin : std::uint8_t {
    Round, //!< rounded, with round ends: a sharp corner stays round however thick the line
    Bevel, //!< cut straight across the corner; see above
};

/*! \brief How lines and outlines are drawn. */
struct QUORVEL_EXPORT CanvasPen {
    Color color = Black;                 //!< 0x00BBGGRR, or a system color
    double width = 1.0;                  //!< in logical units; 0 draws nothing
    std::uint8_t alpha = 255;            //!< opacity, 0 (invisible) .. 255 (opaque)
    CanvasDash dash = CanvasDash::Solid; //!< dash pattern
    CanvasJoin join = CanvasJoin::Round; //!< the joins of an open line (outlines are mitred)

    /*! \brief Pens are equal when every field is. */
    friend bool operator==(const CanvasPen &, const CanvasPen &) = default;
};

/*! \brief How shapes are filled. */
struct QUORVEL_EXPORT CanvasBrush {
    Color color = Black;      //!< 0x00BBGGRR, or a system color
    std::uint8_t alpha = 255; //!< opacity, 0 (invisible) .. 255 (opaque)

    /*! \brief Brushes are equal when both fields are. */
    friend bool operator==(const CanvasBrush &, const CanvasBrush &) = default;
};

/*!
 * \brief A font of canvas text. The size is in points of 1/72 inch with 96 logical units to
 *        the inch, so 9 points are 12 logical units on every device.
 */
struct QUORVEL_EXPORT CanvasFont {
    std::string family = "sans"; //!< "sans", "serif" or "mono", or a family name to map
    double size = 9.0;           //!< in points; see above
    bool bold = false;           //!< bold weight

    /*! \brief Fonts are equal when every field is. */
    friend bool operator==(const CanvasFont &, const CanvasFont &) = default;
};

/*! \brief Where a text's anchor point lies across the text. */
enum class HAlign : std::uint8_t {
    Left,   //!< at the text's left end
    Center, //!< in the middle of its advance width
    Right,  //!< at its right end
};

/*! \brief Where a text's anchor point lies up and down the text. */
enum class VAlign : std::uint8_t {
    Top,      //!< on the font's ascent line
    Center,   //!< halfway between ascent and descent
    Baseline, //!< on the baseline
    Bottom,   //!< on the font's descent line
};

/*! \brief How an image is sampled when it is drawn larger or smaller than its pixels. */
enum class ImageSampling : std::uint8_t {
    Smooth,  //!< bilinear: a field drawn from a coarse grid looks continuous
    Nearest, //!< each pixel a sharp square: a grid of cells stays a grid
};

/*!
 * \brief A raster image for FigureCanvas::drawImage: \a width x \a height pixels, row by row
 *        from the top, each 0xAARRGGBB with the color premultiplied by its alpha (an opaque
 *        pixel is its plain color; canvasPixel() makes one from a Color).
 */
struct QUORVEL_EXPORT CanvasImage {
    int width = 0;                     //!< pixels across
    int height = 0;                    //!< pixels downwards
    std::vector<std::uint32_t> pixels; //!< width * height values; see above

    /*! \brief An image of \a w x \a h pixels, all \a pixel (transparent unless given); a
     *         negative extent counts as 0. */
    static CanvasImage filled(int w, int h, std::uint32_t pixel = 0)
    {
        const int across = w > 0 && h > 0 ? w : 0;
        const int down = across > 0 ? h : 0;
        return {across, down,
                std::vector<std::uint32_t>(
                    static_cast<std::size_t>(across) * static_cast<std::size_t>(down), pixel)};
    }

    /*! \brief The pixel at column \a x and row \a y, unchecked. */
    std::uint32_t &at(int x, int y) { return pixels[index(x, y)]; }
    /*! \brief The pixel at column \a x and row \a y, read only and unchecked. */
    std::uint32_t at(int x, int y) const { return pixels[index(x, y)]; }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

/*! \brief The pixel of a CanvasImage showing \a c at opacity \a alpha, premultiplied.
 *         System colors are not resolved here: the low 24 bits are taken as they are. */
constexpr std::uint32_t canvasPixel(Color c, std::uint8_t alpha = 255) noexcept
{
    const auto scaled = [alpha](int component) {
        return static_cast<std::uint32_t>((component * alpha + 127) / 255);
    };
    return (std::uint32_t{alpha} << 24) | (scaled(redOf(c)) << 16) | (scaled(greenOf(c)) << 8) |
           scaled(blueOf(c));
}

/*!
 * \brief Device pixels of a canvas to write straight into: \a width x \a height pixels from
 *        \a first, row by row from the top, \a stride pixels from one row's start to the next,
 *        each 0xAARRGGBB premultiplied as in a CanvasImage (opaque everywhere on a picture
 *        without transparency).
 */
struct QUORVEL_EXPORT CanvasPixelRows {
    std::uint32_t *first = nullptr; //!< the top left pixel
    std::ptrdiff_t stride = 0;      //!< pixels from one row to the next
    int width = 0;                  //!< pixels across
    int height = 0;                 //!< pixels downwards
};

/*!
 * \brief The antialiased drawing interface of modern figures: shapes, images and text at
 *        sub-pixel geometry in logical units.
 *
 * Logical units are CSS-like pixels: on an image, one unit is devicePixelRatio() image pixels
 * (one for an ordinary image, two for a sharper one of the same figure); on a printer, a PDF
 * or an SVG file, one unit is 1/96 inch, 15 of the 1/1440 inch a PlotSurface over the same
 * device counts. Either way a rectangle of that surface in device pixels is a rectangle on the
 * canvas in logical units after dividing by devicePixelRatio(). The origin is at the top left
 * and y grows downwards.
 *
 * The state is the clip (everything drawn is clipped to the intersection of the clips set
 * since the last save()) and antialiasing, which is on unless switched off; save() and
 * restore() (or a CanvasStateSaver) keep and bring back both. Pens, brushes and fonts go with
 * each call. Polygons are filled by the odd-even rule. PainterCanvas (Qt) is the
 * implementation; a PlotSurface may offer one over its own device (PlotSurface::figureCanvas).
 */
class QUORVEL_EXPORT FigureCanvas {
public:
    virtual ~FigureCanvas() = default;
    /*! \brief Not copyable: a canvas stands for one device. */
    FigureCanvas(const FigureCanvas &) = delete;
    /*! \brief Not copyable. */
    FigureCanvas &operator=(const FigureCanvas &) = delete;

    // ---- Extent ----------------------------------------------------------------------------

    /*! \brief The drawable area in logical units. */
    virtual CanvasSize size() const = 0;
    /*! \brief Device pixels per logical unit (as a PlotSurface over the same device counts
     *         them): how fine a drawing the device shows. */
    virtual double devicePixelRatio() const = 0;
    /*! \brief Whether the canvas draws onto the pixels of an image (an image, a pixmap or a
     *         widget) one to one, so that a figure may fill a part of itself as an image of
     *         device pixels and lose nothing. False, the default, on printers, PDF and SVG,
     *         whose drawings stay vector. */
    virtual bool isPixelImage() const { return false; }

    // ---- State -----------------------------------------------------------------------------

    /*! \brief Keeps the state (clip, antialiasing) for the matching restore(). */
    virtual void save() = 0;
    /*! \brief Brings back the state of the matching save(); without one, nothing. */
    virtual void restore() = 0;
    /*! \brief Clips what follows to \a rect as well. */
    virtual void clipToRect(const CanvasRect &rect) = 0;
    /*! \brief Clips what follows to the disc of \a radius around \a centre as well. */
    virtual void clipToCircle(CanvasPoint centre, double radius) = 0;
    /*! \brief Clips what follows to the inside of the closed polygon \a points as well. */
    virtual void clipToPath(std::span<const CanvasPoint> points) = 0;
    /*! \brief Switches antialiasing on (the default) or off: cells that meet edge to edge are
     *         best drawn without it, which leaves no seams between them. */
    virtual void setAntialiased(bool on) = 0;
    /*! \brief Whether shapes, images and text are antialiased. */
    virtual bool isAntialiased() const = 0;

    // ---- Shapes ----------------------------------------------------------------------------

    /*! \brief The open line through \a points, joined as the pen says. */
    virtual void strokePolyline(std::span<const CanvasPoint> points, const CanvasPen &pen) = 0;
    /*!
     * \brief The open lines \a lines, all in \a pen: as strokePolyline of each in turn. A
     *        canvas may draw them in one go.
     */
    virtual void strokePolylines(std::span<const std::vector<CanvasPoint>> lines,
                                 const CanvasPen &pen)
    {
        for (const std::vector<CanvasPoint> &line : lines)
            strokePolyline(line, pen);
    }
    /*! \brief The outline of the closed polygon through \a points. */
    virtual void strokePolygon(std::span<const CanvasPoint> points, const CanvasPen &pen) = 0;
    /*! \brief The inside of the closed polygon through \a points. */
    virtual void fillPolygon(std::span<const CanvasPoint> points, const CanvasBrush &brush) = 0;
    /*! \brief The inside of \a rect. */
    virtual void fillRect(const CanvasRect &rect, const CanvasBrush &brush) = 0;
    /*! \brief The outline of \a rect, centred on its edges. */
    virtual void strokeRect(const CanvasRect &rect, const CanvasPen &pen) = 0;
    /*! \brief The inside of the ellipse around \a centre with half axes \a radiusX and
     *         \a radiusY. */
    virtual void fillEllipse(CanvasPoint centre, double radiusX, double radiusY,
                             const CanvasBrush &brush) = 0;
    /*! \brief The outline of that ellipse. */
    virtual void strokeEllipse(CanvasPoint centre, double radiusX, double radiusY,
                               const CanvasPen &pen) = 0;

    /*! \brief The segment from \a from to \a to. */
    void strokeLine(CanvasPoint from, CanvasPoint to, const CanvasPen &pen)
    {
        const CanvasPoint points[] = {from, to};
        strokePolyline(points, pen);
    }
    /*! \brief The disc of \a radius around \a centre. */
    void fillCircle(CanvasPoint centre, double radius, const CanvasBrush &brush)
    {
        fillEllipse(centre, radius, radius, brush);
    }
    /*! \brief The circle of \a radius around \a centre. */
    void strokeCircle(CanvasPoint centre, double radius, const CanvasPen &pen)
    {
        strokeEllipse(centre, radius, radius, pen);
    }

    // ---- Images ----------------------------------------------------------------------------

    /*!
     * \brief Draws \a image scaled into \a rect (its first row at the top), sampled as
     *        \a sampling says and clipped by the current clip. Raises InvalidArgumentError
     *        when the image holds other than width * height pixels.
     */
    virtual void drawImage(const CanvasImage &image, const CanvasRect &rect,
                           ImageSampling sampling = ImageSampling::Smooth) = 0;
    /*!
     * \brief The device pixels under \a rect, to write into directly instead of drawing an
     *        image there (what is written shows as drawn): only where the canvas is a pixel
     *        image of a known layout, \a rect's corners lie on device pixel corners within it
     *        and the clip holds all of \a rect. Unset otherwise, the default: draw an image
     *        then.
     */
    virtual std::optional<CanvasPixelRows> pixelRows(const CanvasRect &rect)
    {
        (void)rect;
        return std::nullopt;
    }

    // ---- Text ------------------------------------------------------------------------------

    /*!
     * \brief Draws the one line of UTF-8 text \a utf8 in \a font and \a color, placed so that
     *        the point \a at lies where \a h and \a v say; turned by \a angle degrees
     *        counterclockwise about \a at (90 reads from the bottom up, as a y axis title).
     */
    virtual void drawText(std::string_view utf8, CanvasPoint at, HAlign h, VAlign v,
                          const CanvasFont &font, Color color, double angle = 0.0) = 0;
    /*! \brief The advance width of \a utf8 in \a font, in logical units. */
    virtual double textWidth(std::string_view utf8, const CanvasFont &font) const = 0;
    /*! \brief The height of a line of \a font from its ascent line to its descent line, in
     *         logical units. */
    virtual double textHeight(const CanvasFont &font) const = 0;

protected:
    /*! \brief A canvas with the default state. */
    FigureCanvas() = default;
};

/*! \brief Saves a canvas's state on construction and restores it on destruction. */
class QUORVEL_EXPORT CanvasStateSaver {
public:
    /*! \brief Saves the state of \a canvas. */
    explicit CanvasStateSaver(FigureCanvas &canvas)
        : m_canvas(canvas)
    {
        m_canvas.save();
    }
    /*! \brief Restores the saved state. */
    ~CanvasStateSaver() { m_canvas.restore(); }
    /*! \brief Not copyable: one save, one restore. */
    CanvasStateSaver(const CanvasStateSaver &) = delete;
    /*! \brief Not copyable. */
    CanvasStateSaver &operator=(const CanvasStateSaver &) = delete;

private:
    FigureCanvas &m_canvas;
};

} // namespace quorvel
