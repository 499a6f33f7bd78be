#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/quorvel_export.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/*!
 * \file plot_surface.h
 * \brief PlotSurface, what every renderer and print call draws on, with its drawing state,
 *        fonts, pen and fill styles.
 */

namespace quorvel {

class FigureCanvas;

/*! \brief What a surface is; renderers check it for wider lines and pixel conversions. */
enum class SurfaceKind {
    Printer,     //!< a printer
    PictureArea, //!< a control's drawing area or picture on screen
    Other,       //!< anything else: an image, a PDF or an SVG file, ...
};

/*! \brief Unit of a surface's coordinates: device pixels or 1/1440 inch. */
enum class ScaleMode {
    Pixels, //!< device pixels
    Twips,  //!< 1/1440 inch
};

/*! \brief Fill styles: 0 solid, 1 transparent. */
inline constexpr std::int16_t FillSolid = 0;
/*! \brief Fill style 1: shapes are outlined only. */
inline constexpr std::int16_t FillTransparent = 1;

/*! \brief Pen styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible. */
inline constexpr std::int16_t DrawSolid = 0;
/*! \brief Pen style 5: lines and outlines are not drawn. */
inline constexpr std::int16_t DrawInvisible = 5;

/*! \brief A font by name, size in points, weight and underline. */
struct QUORVEL_EXPORT SurfaceFont {
    std::string name = "MS Sans Serif"; //!< the family; mapped to an installed one when drawn
    float size = 8.25f;                 //!< size in points
    bool bold = false;                  //!< bold weight
    bool underline = false;             //!< underlined

    /*! \brief Fonts are equal when every field is. */
    friend bool operator==(const SurfaceFont &, const SurfaceFont &) = default;
};

/*! \brief A point in device pixels, as polygons take them. */
struct QUORVEL_EXPORT DevicePoint {
    std::int32_t x = 0; //!< pixels from the left edge
    std::int32_t y = 0; //!< pixels from the top edge

    /*! \brief Points are equal when both coordinates are. */
    friend bool operator==(const DevicePoint &, const DevicePoint &) = default;
};

/*! \brief How Line draws: a segment, a box outline, or a box filled with the line color. */
enum class LineShape { Segment, Box, FilledBox };

/*! \brief The drawing state a surface keeps between calls. */
struct QUORVEL_EXPORT SurfaceState {
    Color foreColor = Black;                  //!< see PlotSurface::ForeColor
    Color backColor = White;                  //!< see PlotSurface::BackColor
    Color fillColor = Black;                  //!< see PlotSurface::FillColor
    std::int16_t fillStyle = FillTransparent; //!< see PlotSurface::FillStyle
    std::int16_t drawWidth = 1;               //!< see PlotSurface::DrawWidth
    std::int16_t drawStyle = DrawSolid;       //!< see PlotSurface::DrawStyle
    SurfaceFont font;                         //!< see PlotSurface::Font
    bool fontTransparent = true;              //!< see PlotSurface::FontTransparent
    float currentX = 0.0f;                    //!< see PlotSurface::CurrentX
    float currentY = 0.0f;                    //!< see PlotSurface::CurrentY
    ScaleMode scaleMode = ScaleMode::Pixels;  //!< see PlotSurface::scaleMode

    /*! \brief States are equal when every field is. */
    friend bool operator==(const SurfaceState &, const SurfaceState &) = default;
};

/*!
 * \brief The surface every renderer and the print object draw on: a control's picture area,
 *        the printer, an image or a vector file.
 *
 * Coordinates are in the current scale unit (device pixels or 1/1440 inch) from the origin
 * (ScaleLeft, ScaleTop) at the top left; y grows downwards. Polygons take device pixels
 * whatever the scale unit. The state (colors, styles, font, current point, scale mode) lives
 * here; an implementation provides the drawing: the device size and pixel size, the kind,
 * and the protected do* operations, which receive coordinates in scale units and read the
 * state in force. RecordingSurface (tests) and PainterSurface (Qt) are the implementations.
 */
class QUORVEL_EXPORT PlotSurface {
public:
    virtual ~PlotSurface() = default;
    /*! \brief Not copyable: a surface stands for one device. */
    PlotSurface(const PlotSurface &) = delete;
    /*! \brief Not copyable. */
    PlotSurface &operator=(const PlotSurface &) = delete;

    // ---- Extent, units and kind ------------------------------------------------------------

    /*! \brief Width of the drawable area in the current unit. */
    float ScaleWidth() const { return static_cast<float>(deviceWidth() * unitX()); }
    /*! \brief Height of the drawable area in the current unit. */
    float ScaleHeight() const { return static_cast<float>(deviceHeight() * unitY()); }
    /*! \brief x of the left edge: the origin is always at the top left, so 0. */
    float ScaleLeft() const { return 0.0f; }
    /*! \brief y of the top edge: always 0. */
    float ScaleTop() const { return 0.0f; }

    /*! \brief The unit of the coordinates: device pixels (the default) or 1/1440 inch. */
    ScaleMode scaleMode() const { return m_state.scaleMode; }
    /*! \brief Sets scaleMode; see there. */
    void setScaleMode(ScaleMode mode) { m_state.scaleMode = mode; }

    /*! \brief Width of one device pixel in 1/1440 inch. */
    virtual float PixelSizeX() const = 0;
    /*! \brief Height of one device pixel in 1/1440 inch. */
    virtual float PixelSizeY() const = 0;

    /*! \brief How many device pixels a length of \a length in the current unit covers
     *         across: what a renderer can show in it. */
    double devicePixelsX(double length) const { return length / unitX(); }
    /*! \brief How many device pixels \a length in the current unit covers downwards. */
    double devicePixelsY(double length) const { return length / unitY(); }

    /*! \brief What the surface draws on. */
    virtual SurfaceKind kind() const = 0;
    /*! \brief Whether the surface is a printer, where renderers draw wider lines. */
    bool isPrinter() const { return kind() == SurfaceKind::Printer; }
    /*! \brief Whether the surface is a control's picture area on screen. */
    bool isPictureArea() const { return kind() == SurfaceKind::PictureArea; }

    // ---- State -----------------------------------------------------------------------------

    /*! \brief Color of lines, outlines and text, unless a call names its own. */
    Color ForeColor() const { return m_state.foreColor; }
    /*! \brief Sets ForeColor; see there. */
    void setForeColor(Color c) { m_state.foreColor = c; }
    /*! \brief Color Cls fills the surface with, and the box behind text that is not
     *         FontTransparent. */
    Color BackColor() const { return m_state.backColor; }
    /*! \brief Sets BackColor; see there. Nothing is repainted. */
    void setBackColor(Color c) { m_state.backColor = c; }
    /*! \brief Color circles and polygons are filled with when FillStyle is FillSolid. */
    Color FillColor() const { return m_state.fillColor; }
    /*! \brief Sets FillColor; see there. */
    void setFillColor(Color c) { m_state.fillColor = c; }
    /*! \brief FillSolid or FillTransparent (the default): whether circles and polygons are
     *         filled. */
    std::int16_t FillStyle() const { return m_state.fillStyle; }
    /*! \brief Sets FillStyle; see there. */
    void setFillStyle(std::int16_t style) { m_state.fillStyle = style; }
    /*! \brief Width of the pen in device pixels; below 1 draws as 1. */
    std::int16_t DrawWidth() const { return m_state.drawWidth; }
    /*! \brief Sets DrawWidth; see there. */
    void setDrawWidth(std::int16_t width) { m_state.drawWidth = width; }
    /*! \brief Pen style of lines and outlines, DrawSolid (0) .. DrawInvisible (5). */
    std::int16_t DrawStyle() const { return m_state.drawStyle; }
    /*! \brief Sets DrawStyle; see there. */
    void setDrawStyle(std::int16_t style) { m_state.drawStyle = style; }
    /*! \brief The font of PrintText, TextWidth and TextHeight. */
    const SurfaceFont &Font() const { return m_state.font; }
    /*! \brief Sets Font; see there. */
    void setFont(const SurfaceFont &font) { m_state.font = font; }
    /*! \brief Whether text is drawn over what is there (true, the default) or on a box of
     *         BackColor. */
    bool FontTransparent() const { return m_state.fontTransparent; }
    /*! \brief Sets FontTransparent; see there. */
    void setFontTransparent(bool transparent) { m_state.fontTransparent = transparent; }
    /*! \brief x of the current point, where PrintText writes and LineTo starts. */
    float CurrentX() const { return m_state.currentX; }
    /*! \brief Sets CurrentX; see there. */
    void setCurrentX(float x) { m_state.currentX = x; }
    /*! \brief y of the current point. */
    float CurrentY() const { return m_state.currentY; }
    /*! \brief Sets CurrentY; see there. */
    void setCurrentY(float y) { m_state.currentY = y; }

    /*! \brief All of the state at once. */
    const SurfaceState &state() const { return m_state; }

    // ---- Drawing ---------------------------------------------------------------------------

    /*! \brief Fills the whole surface with BackColor; the current point goes to the origin. */
    void Cls();

    /*! \brief Shows what was drawn so far (a picture area repaints; elsewhere nothing). */
    virtual void Refresh() {}

    /*! \brief Finishes the document of a printer or a file surface (pages begin on the first
     *         drawing); nothing elsewhere. */
    virtual void EndDoc() {}

    /*! \brief Starts a new page of a printer or a PDF surface; nothing elsewhere. */
    virtual void NewPage() {}

    /*!
     * \brief A segment from (x1, y1) to (x2, y2), or the box with these corners, in \a color
     *        (ForeColor when not given). The current point ends at (x2, y2).
     *
     * Segments and box outlines use the pen (DrawWidth, DrawStyle); a filled box covers both
     * corners in the line color whatever the pen and fill styles are.
     */
    void Line(float x1, float y1, float x2, float y2, std::optional<Color> color = {},
              LineShape shape = LineShape::Segment);

    /*! \brief A segment from the current point to (x2, y2). */
    void LineTo(float x2, float y2, std::optional<Color> color = {});

    /*!
     * \brief An ellipse around (x, y): \a radius is the horizontal half axis when \a aspect
     *        (height / width) is at most 1, the vertical one otherwise. Outlined in \a color
     *        (ForeColor when not given), filled per FillColor and FillStyle.
     *
     * With \a start and \a end (radians, counterclockwise from 3 o'clock) only that arc is
     * drawn; a missing angle counts as 0 and equal angles draw the whole ellipse. A negative
     * angle also draws the radius to it (a pie, filled like a full ellipse).
     */
    void Circle(float x, float y, float radius, std::optional<Color> color = {},
                std::optional<float> start = {}, std::optional<float> end = {},
                float aspect = 1.0f);

    /*! \brief A polygon through device-pixel points, outlined with the pen in ForeColor and
     *         filled per FillColor and FillStyle. */
    void Polygon(std::span<const DevicePoint> points);

    /*! \brief Draws \a text in ForeColor with its top left corner at the current point; the
     *         current point then moves to the left edge, one text line lower. */
    void PrintText(const std::string &text);

    /*! \brief Width of \a text in the current font, in the current unit. */
    virtual float TextWidth(const std::string &text) const = 0;
    /*! \brief Height of \a text in the current font, in the current unit. */
    virtual float TextHeight(const std::string &text) const = 0;

    /*!
     * \brief The antialiased canvas over the same device, for modern figures, or null when
     *        the surface has none (the default). The surface owns it; it lives as long as the
     *        surface. Drawing on the canvas and on the surface may alternate: each call shows
     *        over what was drawn before it. Its logical units are described at FigureCanvas.
     */
    virtual FigureCanvas *figureCanvas() { return nullptr; }

protected:
    /*! \brief A surface with the default state. */
    PlotSurface() = default;

    /*! \brief Width of the drawable area in device pixels. */
    virtual double deviceWidth() const = 0;
    /*! \brief Height of the drawable area in device pixels. */
    virtual double deviceHeight() const = 0;

    /*! \brief Current units per device pixel, across. */
    double unitX() const { return m_state.scaleMode == ScaleMode::Twips ? PixelSizeX() : 1.0; }
    /*! \brief Current units per device pixel, downwards. */
    double unitY() const { return m_state.scaleMode == ScaleMode::Twips ? PixelSizeY() : 1.0; }

    // The drawing operations, in current units with the state in force.

    /*! \brief Fills the whole device with BackColor. */
    virtual void doCls() = 0;
    /*! \brief Draws the segment or box of Line in \a color. */
    virtual void doLine(float x1, float y1, float x2, float y2, Color color, LineShape shape) = 0;
    /*! \brief Draws the ellipse or arc of Circle with its half axes resolved; the angles as
     *         Circle got them. */
    virtual void doCircle(float x, float y, float radiusX, float radiusY, Color color,
                          std::optional<float> start, std::optional<float> end) = 0;
    /*! \brief Draws the polygon of Polygon; never called with no points. */
    virtual void doPolygon(std::span<const DevicePoint> points) = 0;
    /*! \brief Draws the text of PrintText at the current point. */
    virtual void doPrintText(const std::string &text) = 0;

private:
    SurfaceState m_state;
};

} // namespace quorvel
