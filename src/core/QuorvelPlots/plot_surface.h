#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/quorvel_export.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorvel {

/*! \brief What a surface is; renderers check it for wider lines and pixel conversions. */
enum class SurfaceKind { Printer, PictureArea, Other };

/*! \brief Unit of a surface's coordinates: device pixels or 1/1440 inch. */
enum class ScaleMode { Pixels, Twips };

/*! \brief Fill styles: 0 solid, 1 transparent. */
inline constexpr std::int16_t FillSolid = 0;
inline constexpr std::int16_t FillTransparent = 1;

/*! \brief Pen styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible. */
inline constexpr std::int16_t DrawSolid = 0;
inline constexpr std::int16_t DrawInvisible = 5;

/*! \brief A font by name, size in points, weight and underline. */
struct QUORVEL_EXPORT SurfaceFont {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const SurfaceFont &, const SurfaceFont &) = default;
};

/*! \brief A point in device pixels, as polygons take them. */
struct QUORVEL_EXPORT DevicePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const DevicePoint &, const DevicePoint &) = default;
};

/*! \brief How Line draws: a segment, a box outline, or a box filled with the line color. */
enum class LineShape { Segment, Box, FilledBox };

/*! \brief The drawing state a surface keeps between calls. */
struct QUORVEL_EXPORT SurfaceState {
    Color foreColor = Black;
    Color backColor = White;
    Color fillColor = Black;
    std::int16_t fillStyle = FillTransparent;
    std::int16_t drawWidth = 1;
    std::int16_t drawStyle = DrawSolid;
    SurfaceFont font;
    bool fontTransparent = true;
    float currentX = 0.0f;
    float currentY = 0.0f;
    ScaleMode scaleMode = ScaleMode::Pixels;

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
    PlotSurface(const PlotSurface &) = delete;
    PlotSurface &operator=(const PlotSurface &) = delete;

    // ---- Extent, units and kind ------------------------------------------------------------

    /*! \brief Width and height of the drawable area in the current unit. */
    float ScaleWidth() const { return static_cast<float>(deviceWidth() * unitX()); }
    float ScaleHeight() const { return static_cast<float>(deviceHeight() * unitY()); }
    float ScaleLeft() const { return 0.0f; }
    float ScaleTop() const { return 0.0f; }

    ScaleMode scaleMode() const { return m_state.scaleMode; }
    void setScaleMode(ScaleMode mode) { m_state.scaleMode = mode; }

    /*! \brief Size of one device pixel in 1/1440 inch. */
    virtual float PixelSizeX() const = 0;
    virtual float PixelSizeY() const = 0;

    /*! \brief How many device pixels a length of \a length in the current unit covers, across
     *         and down: what a renderer can show in it. */
    double devicePixelsX(double length) const { return length / unitX(); }
    double devicePixelsY(double length) const { return length / unitY(); }

    virtual SurfaceKind kind() const = 0;
    bool isPrinter() const { return kind() == SurfaceKind::Printer; }
    bool isPictureArea() const { return kind() == SurfaceKind::PictureArea; }

    // ---- State -----------------------------------------------------------------------------

    Color ForeColor() const { return m_state.foreColor; }
    void setForeColor(Color c) { m_state.foreColor = c; }
    Color BackColor() const { return m_state.backColor; }
    void setBackColor(Color c) { m_state.backColor = c; }
    Color FillColor() const { return m_state.fillColor; }
    void setFillColor(Color c) { m_state.fillColor = c; }
    std::int16_t FillStyle() const { return m_state.fillStyle; }
    void setFillStyle(std::int16_t style) { m_state.fillStyle = style; }
    std::int16_t DrawWidth() const { return m_state.drawWidth; }
    void setDrawWidth(std::int16_t width) { m_state.drawWidth = width; }
    std::int16_t DrawStyle() const { return m_state.drawStyle; }
    void setDrawStyle(std::int16_t style) { m_state.drawStyle = style; }
    const SurfaceFont &Font() const { return m_state.font; }
    void setFont(const SurfaceFont &font) { m_state.font = font; }
    bool FontTransparent() const { return m_state.fontTransparent; }
    void setFontTransparent(bool transparent) { m_state.fontTransparent = transparent; }
    float CurrentX() const { return m_state.currentX; }
    void setCurrentX(float x) { m_state.currentX = x; }
    float CurrentY() const { return m_state.currentY; }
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

    /*! \brief Width and height of \a text in the current font, in the current unit. */
    virtual float TextWidth(const std::string &text) const = 0;
    virtual float TextHeight(const std::string &text) const = 0;

protected:
    PlotSurface() = default;

    /*! \brief Size of the drawable area in device pixels. */
    virtual double deviceWidth() const = 0;
    virtual double deviceHeight() const = 0;

    /*! \brief Current units per device pixel. */
    double unitX() const { return m_state.scaleMode == ScaleMode::Twips ? PixelSizeX() : 1.0; }
    double unitY() const { return m_state.scaleMode == ScaleMode::Twips ? PixelSizeY() : 1.0; }

    // The drawing operations, in current units with the state in force.
    virtual void doCls() = 0;
    virtual void doLine(float x1, float y1, float x2, float y2, Color color, LineShape shape) = 0;
    virtual void doCircle(float x, float y, float radiusX, float radiusY, Color color,
                          std::optional<float> start, std::optional<float> end) = 0;
    virtual void doPolygon(std::span<const DevicePoint> points) = 0;
    virtual void doPrintText(const std::string &text) = 0;

private:
    SurfaceState m_state;
};

} // namespace quorvel
