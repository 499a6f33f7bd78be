#pragma once

#include <QuorvelPlots/font_mapping.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygon>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QPaintDevice;

/*!
 * \file painter_surface.h
 * \brief PainterSurface, the plot surface over a Qt paint device (its fonts: font_mapping.h).
 */

namespace quorvel {

/*!
 * \brief The plot surface over a Qt paint device: an image (a picture area or a plain image),
 *        a QPrinter, a QPdfWriter or a QSvgGenerator.
 *
 * Drawing is not antialiased, so shapes land on whole device pixels; on an image of a device
 * pixel ratio above 1 they are the image's own pixels all the same. A QPainter stays open
 * on the device between calls (begun on the first drawing) and is ended by flush(), EndDoc()
 * and the destructor. On a printer, PDF or SVG device ending the painter finishes the
 * document; drawing after that begins a new document, which replaces the previous output
 * file. The device is not owned and must outlive the surface or be replaced by setDevice().
 *
 * figureCanvas() gives an antialiased canvas over the same device that shares the painter, so
 * that drawing on both never opens a second painter on a device that allows one: each side
 * sets its own painter state when its turn comes. The canvas counts the surface's device
 * pixels, so on a magnified surface its logical units are magnified alike.
 */
class QUORVEL_EXPORT PainterSurface : public PlotSurface {
public:
    /*!
     * \brief A surface drawing on \a device (may be null: nothing is drawn). The kind is
     *        Printer for a QPrinter and Other for any other device unless \a kind is given.
     */
    explicit PainterSurface(QPaintDevice *device, std::optional<SurfaceKind> kind = {});
    ~PainterSurface() override;

    /*! \brief The device drawn on. */
    QPaintDevice *device() const { return m_device; }

    /*! \brief Draws on \a device from now on; ends the painting on the previous one first. */
    void setDevice(QPaintDevice *device);

    /*!
     * \brief Ends the open painter so the device holds everything drawn (an image can be
     *        read or shown). On a printer, PDF or SVG device this finishes the document.
     */
    void flush();

    /*! \brief Finishes the printer's, PDF's or SVG's document; the next drawing starts a new
     *         one. */
    void EndDoc() override;

    /*! \brief Starts a new page on a printer or PDF device when a page is being drawn. */
    void NewPage() override;

    /*! \brief The picture Cls draws at the top left after filling with BackColor. */
    const QImage &backgroundPicture() const { return m_backgroundPicture; }
    /*! \brief Sets the background picture; it is drawn unscaled, one picture pixel on one
     *         device pixel. */
    void setBackgroundPicture(const QImage &picture);
    /*! \brief Removes the background picture: Cls only fills. */
    void clearBackgroundPicture();

    /*!
     * \brief Draws everything \a factor times larger (at least 1): the surface offers a device
     *        \a factor times smaller in each direction at the same resolution and the painter
     *        scales the drawing up. A page larger than print coordinates can address is
     *        printed this way as the same picture on a smaller page, enlarged. Takes effect
     *        from the next painter begun (after flush() or EndDoc()).
     */
    void setMagnification(int factor) { m_magnification = std::max(1, factor); }
    /*! \brief The factor of setMagnification; 1 by default. */
    int magnification() const { return m_magnification; }

    /*! \brief The palette system colors are resolved in. */
    const QPalette &palette() const { return m_palette; }
    /*! \brief Sets the palette (the canvas's as well); see there. Takes effect from the next
     *         drawing. */
    void setPalette(const QPalette &palette);

    /*! \brief Width of a device pixel in 1/1440 inch, from the device's logical resolution. */
    float PixelSizeX() const override;
    /*! \brief Height of a device pixel in 1/1440 inch, from the device's logical resolution. */
    float PixelSizeY() const override;

    /*! \brief What this surface draws on. */
    SurfaceKind kind() const override { return m_kind; }

    /*! \brief Width of the widest line of \a text, in the current unit. */
    float TextWidth(const std::string &text) const override;

    /*! \brief Height of the lines of \a text (one line spacing each), in the current unit. */
    float TextHeight(const std::string &text) const override;

    /*! \brief The antialiased canvas over this surface's device, sharing its painter; see the
     *         class description. Made on the first call. */
    FigureCanvas *figureCanvas() override;

protected:
    double deviceWidth() const override;
    double deviceHeight() const override;

    void doCls() override;
    void doLine(float x1, float y1, float x2, float y2, Color color, LineShape shape) override;
    void doCircle(float x, float y, float radiusX, float radiusY, Color color,
                  std::optional<float> start, std::optional<float> end) override;
    void doPolygon(std::span<const DevicePoint> points) override;
    void doPrintText(const std::string &text) override;

    /*! \brief The open painter, begun on the device if needed; null when the device cannot be
     *         painted (none, an empty image, or a printer that fails to start). */
    QPainter *activePainter();

    /*! \brief The open painter for the canvas, begun on the device if needed, with the
     *         surface's state kept aside until the surface draws again; null as for
     *         activePainter(). */
    virtual QPainter *canvasPainter();

private:
    class Canvas;

    /*! \brief The font of the current state, made for the device, with its metrics. */
    struct FontCache {
        SurfaceFont source;
        const QPaintDevice *device = nullptr;
        QSize dpi; // the device's resolution when made
        bool symbol = false;
        QFont font;
        QFontMetricsF metrics;
    };

    QPoint toDevice(float x, float y) const;
    QColor resolved(Color c) const;
    std::optional<QPen> linePen(Color color) const;
    std::optional<QColor> fill() const;
    const FontCache &fontCache() const;
    QStringList textLines(const std::string &text) const;

    void drawSegment(QPoint a, QPoint b, Color color);
    void drawBox(QPoint a, QPoint b, Color color);
    void fillBox(QPoint a, QPoint b, Color color);
    void drawEllipse(QPoint centre, double radiusX, double radiusY, Color color);
    void drawArc(QPoint centre, double radiusX, double radiusY, Color color, float start,
                 float end);
    QPainter *beginPainter();
    void endCanvasTurn();

    QPaintDevice *m_device = nullptr;
    SurfaceKind m_kind = SurfaceKind::Other;
    QPainter m_painter;
    bool m_beginFailed = false;
    bool m_canvasTurn = false; // the painter holds the canvas's state, the surface's is saved
    int m_magnification = 1;
    QImage m_backgroundPicture;
    QPalette m_palette;
    QPolygon m_polygon; // reused by every polygon to spare an allocation each
    mutable std::optional<FontCache> m_fontCache;
    std::unique_ptr<Canvas> m_canvas; // made by figureCanvas()
};

} // namespace quorvel
