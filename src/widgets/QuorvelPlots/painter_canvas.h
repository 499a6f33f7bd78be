#pragma once

#include <QuorvelPlots/figure_canvas.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPalette>
#include <QSizeF>
#include <QStaticText>
#include <QString>
#include <QTransform>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;

/*!
 * \file painter_canvas.h
 * \brief PainterCanvas, the figure canvas over a QPainter.
 */

namespace quorvel {

/*!
 * \brief The figure canvas over a QPainter on any paint device: an image (of any device pixel
 *        ratio), a QPrinter, a QPdfWriter or a QSvgGenerator. Shapes, images and text are
 *        antialiased unless switched off; fonts map onto the installed ones as the plot
 *        surface's do (font_mapping.h).
 *
 * On an image, widget or pixmap one logical unit is devicePixelRatio() of its pixels, the
 * device's own ratio; on any other device one unit is 1/96 inch. System colors are resolved in
 * palette().
 */
class QUORVEL_EXPORT PainterCanvas : public FigureCanvas {
public:
    /*!
     * \brief A canvas drawing through \a painter, which must be active and outlive the canvas.
     *        The canvas draws on top of the painter's transform at construction; it sets its
     *        own clip, render hints, pen, brush and font, and gives the painter back its
     *        state when it goes.
     */
    explicit PainterCanvas(QPainter &painter);
    ~PainterCanvas() override;

    /*! \brief The drawable area in logical units. */
    CanvasSize size() const override;
    /*! \brief Device pixels per logical unit; see the class description. */
    double devicePixelRatio() const override;
    /*! \brief True on an image, pixmap or widget drawn without scaling or turning. */
    bool isPixelImage() const override;

    /*! \brief Keeps the clip and antialiasing for the matching restore(). */
    void save() override;
    /*! \brief Brings back the state of the matching save(). */
    void restore() override;
    /*! \brief Clips to \a rect as well. */
    void clipToRect(const CanvasRect &rect) override;
    /*! \brief Clips to the disc of \a radius around \a centre as well. */
    void clipToCircle(CanvasPoint centre, double radius) override;
    /*! \brief Clips to the polygon \a points as well. */
    void clipToPath(std::span<const CanvasPoint> points) override;
    /*! \brief Switches antialiasing of shapes, images and text on or off. */
    void setAntialiased(bool on) override;
    /*! \brief Whether drawing is antialiased. */
    bool isAntialiased() const override { return m_state.antialiased; }

    /*! \brief The open line through \a points. */
    void strokePolyline(std::span<const CanvasPoint> points, const CanvasPen &pen) override;
    /*! \brief The open lines \a lines; see strokePieces(). */
    void strokePolylines(std::span<const std::vector<CanvasPoint>> lines,
                         const CanvasPen &pen) override;
    /*! \brief The outline of the polygon through \a points. */
    void strokePolygon(std::span<const CanvasPoint> points, const CanvasPen &pen) override;
    /*! \brief The inside of the polygon through \a points. */
    void fillPolygon(std::span<const CanvasPoint> points, const CanvasBrush &brush) override;
    /*! \brief The inside of \a rect. */
    void fillRect(const CanvasRect &rect, const CanvasBrush &brush) override;
    /*! \brief The outline of \a rect. */
    void strokeRect(const CanvasRect &rect, const CanvasPen &pen) override;
    /*! \brief The inside of an ellipse. */
    void fillEllipse(CanvasPoint centre, double radiusX, double radiusY,
                     const CanvasBrush &brush) override;
    /*! \brief The outline of an ellipse. */
    void strokeEllipse(CanvasPoint centre, double radiusX, double radiusY,
                       const CanvasPen &pen) override;

    /*! \brief Draws \a image scaled into \a rect. */
    void drawImage(const CanvasImage &image, const CanvasRect &rect,
                   ImageSampling sampling = ImageSampling::Smooth) override;
    /*! \brief The pixels of an image drawn on (32 bits a pixel, premultiplied or opaque)
     *         under \a rect, with no clip but one that holds \a rect, no transform beyond
     *         scaling and moving, and the painter drawing plainly over. */
    std::optional<CanvasPixelRows> pixelRows(const CanvasRect &rect) override;

    /*! \brief Draws one line of text placed by its alignment, turned by \a angle degrees. */
    void drawText(std::string_view utf8, CanvasPoint at, HAlign h, VAlign v, const CanvasFont &font,
                  Color color, double angle = 0.0) override;
    /*! \brief The advance width of \a utf8 in \a font. */
    double textWidth(std::string_view utf8, const CanvasFont &font) const override;
    /*! \brief The height of a line of \a font. */
    double textHeight(const CanvasFont &font) const override;

    /*! \brief The palette system colors are resolved in; the application's by default. */
    const QPalette &palette() const { return m_palette; }
    /*! \brief Sets the palette; see there. */
    void setPalette(const QPalette &palette) { m_palette = palette; }

protected:
    /*! \brief A canvas whose painter, device and extent come from the functions below, which
     *         a subclass overrides (a plot surface's canvas shares the surface's painter). */
    PainterCanvas();

    /*! \brief The active painter to draw with, or null (nothing is drawn). By default the
     *         painter of the constructor. */
    virtual QPainter *drawingPainter();
    /*! \brief The device drawn on, or null. By default the painter's. */
    virtual const QPaintDevice *paintDevice() const;
    /*! \brief The device's drawable extent in its pixels. By default the device's size. */
    virtual QSizeF deviceSize() const;
    /*! \brief The painter transform the canvas's scale goes on top of. By default the
     *         painter's at construction. */
    virtual QTransform baseTransform() const { return m_base; }

    /*! \brief Tells the canvas that the painter no longer holds its state (the painter was
     *         begun again or drew something else): the state is set again before the next
     *         drawing. */
    void invalidatePainterState() { m_stateApplied = false; }

private:
    /*! \brief What save() keeps. */
    struct State {
        std::vector<QPainterPath> clips; // intersected in order
        bool antialiased = true;
    };

    /*! \brief A text laid out once: its advance width and, on an image, its glyphs. */
    struct LaidOutText {
        QString text;
        double width = 0.0;
        std::optional<QStaticText> glyphs;
    };

    /*! \brief A font made for the device, with its metrics in logical units and the texts
     *         measured or drawn in it (an axis draws the same labels again and again). */
    struct FontCache {
        CanvasFont source;
        const QPaintDevice *device = nullptr;
        int dpi = 0;
        QFont font;
        QFontMetricsF metrics;
        std::map<std::string, LaidOutText, std::less<>> texts;
    };

    QPainter *painterReady();
    void applyState(QPainter &painter) const;
    void addClip(const QPainterPath &path);
    std::optional<QPen> qtPen(const CanvasPen &pen, bool closed) const;
    std::optional<QColor> qtFill(const CanvasBrush &brush) const;
    FontCache &fontCache(const CanvasFont &font) const;
    LaidOutText &laidOut(FontCache &cache, std::string_view utf8) const;
    void drawPath(const QPainterPath &path, const std::optional<QPen> &pen,
                  const std::optional<QColor> &fill);
    /*! \brief Whether open lines in \a pen are drawn as straight pieces: bevelled, solid and
     *         opaque lines on an image, where overlapping pieces look as one stroke does. */
    bool strokesAsPieces(const CanvasPen &pen) const;
    /*! \brief \a single and \a lines as straight pieces with square ends. */
    void strokePieces(std::span<const std::vector<CanvasPoint>> lines,
                      std::span<const CanvasPoint> single, const CanvasPen &pen);

    QPainter *m_painter = nullptr; // the constructor's; null for a subclass's
    QTransform m_base;
    State m_state;
    std::vector<State> m_saved;
    bool m_stateApplied = false;
    QPalette m_palette;
    mutable std::vector<FontCache> m_fontCaches; // the latest fonts, the newest last
    std::vector<QLineF> m_pieces;                // strokePieces' buffer, kept for its capacity
};

} // namespace quorvel
