/*
 * Draws shapes, images and text given in logical units through a QPainter, whatever the pixel
 * density of its device. Clips and antialiasing are collected in m_state and reach the painter
 * lazily: a change clears m_stateApplied, and the next drawing call goes through painterReady(),
 * which has applyState() set transform, hints and clips anew. Pens, brushes and fonts are set by
 * the drawing calls themselves and stay on the painter afterwards. Image devices get quicker
 * routes than vector ones for lines, frames and text. Fonts and measured texts sit in small caches
 * that drawing and measuring share.
 */
#include <QuorvelPlots/painter_canvas.h>

#include "surface/system_colors.h"
#include <QuorvelPlots/font_mapping.h>
#include <QuorvelPlots/numeric.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QStaticText>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

namespace quorvel {

namespace {

// Logical units per inch on devices measured in inches (printers, PDF, SVG).
constexpr double unitsPerInch = 96.0;
// Resolution assumed for a device that reports none.
constexpr int fallbackDpi = 96;
// The fonts a canvas keeps made, and the texts it keeps laid out in each.
constexpr std::size_t cachedFonts = 4;
constexpr std::size_t cachedTexts = 256;

int usableDpi(int dpi)
{
    // Callers divide by this value or scale with it, so a reported 0 must not get through.
    return dpi > 0 ? dpi : fallbackDpi;
}

// Raster devices have pixels of their own and a device pixel ratio; the others are measured in
// inches.
bool isRaster(const QPaintDevice &device)
{
    const int type = device.devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

// Device pixels per logical unit across and downwards.
QPointF pixelsPerUnit(const QPaintDevice *device)
{
    // Without a device one unit is one pixel, which keeps the divisions in size() defined.
    if (device == nullptr)
        return {1.0, 1.0};
    if (isRaster(*device)) {
        const double ratio = device->devicePixelRatio();
        return {ratio, ratio};
    }
    // A 1200 dpi printer gives 1200 / 96 = 12.5 pixels per unit. The axes are kept apart because a
    // device may report different resolutions across and downwards.
    return {usableDpi(device->logicalDpiX()) / unitsPerInch,
            usableDpi(device->logicalDpiY()) / unitsPerInch};
}

QPolygonF qtPolygon(std::span<const CanvasPoint> points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CanvasPoint &p : points)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

QRectF qtRect(const CanvasRect &rect)
{
    // A negative width or height describes the same area from the opposite corner: left 10 with
    // width -4 becomes left 6 with width 4. strokeRect() relies on this when it compares the sides
    // with the pen width.
    return QRectF(rect.left, rect.top, rect.width, rect.height).normalized();
}

Qt::PenStyle qtDash(CanvasDash dash)
{
    switch (dash) {
    case CanvasDash::Dash:
        return Qt::DashLine;
    case CanvasDash::Dot:
        return Qt::DotLine;
    case CanvasDash::DashDot:
        return Qt::DashDotLine;
    case CanvasDash::Solid:
        break;
    }
    return Qt::SolidLine;
}

// The family the plot surface's font mapping knows for the generic names.
std::string mappedFamily(const std::string &family)
{
    // Trimming and lower case serve the comparison alone; a family that matches none of the
    // generic names is returned exactly as it came in.
    const QString name = QString::fromStdString(family).trimmed().toLower();
    if (name == u"serif")
        return "Times New Roman";
    if (name == u"mono" || name == u"monospace")
        return "Courier New";
    if (name == u"sans" || name == u"sans-serif")
        return "Arial";
    return family;
}

QPalette defaultPalette()
{
    // The application palette needs a QGuiApplication. The cast also yields null when there is no
    // application object or just a QCoreApplication, and a default palette is used then.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
        return QGuiApplication::palette();
    return QPalette();
}

} // namespace

// ---- Construction ----------------------------------------------------------------------------

PainterCanvas::PainterCanvas(QPainter &painter)
    : m_painter(&painter)
    , m_base(painter.worldTransform())
    , m_palette(defaultPalette())
{
    // Paired with the restore() in the destructor, so that the transform, clip, hints, pen and
    // font set while drawing do not leak to the caller. The painter is kept by pointer and has to
    // outlive the canvas.
    m_painter->save();
}

// For a subclass that supplies painter and device through drawingPainter() and paintDevice(), as
// the surface's canvas does. No painter state is saved here.
PainterCanvas::PainterCanvas()
    : m_palette(defaultPalette())
{
}

PainterCanvas::~PainterCanvas()
{
    // A painter that was ended before the canvas goes away has no saved state left to restore.
    if (m_painter != nullptr && m_painter->isActive())
        m_painter->restore();
}

QPainter *PainterCanvas::drawingPainter()
{
    return m_painter != nullptr && m_painter->isActive() ? m_painter : nullptr;
}

const QPaintDevice *PainterCanvas::paintDevice() const
{
    return m_painter != nullptr ? m_painter->device() : nullptr;
}

QSizeF PainterCanvas::deviceSize() const
{
    const QPaintDevice *device = paintDevice();
    return device != nullptr ? QSizeF(device->width(), device->height()) : QSizeF();
}

CanvasSize PainterCanvas::size() const
{
    const QPointF ratio = pixelsPerUnit(paintDevice());
    const QSizeF pixels = deviceSize();
    // A page 9600 device pixels wide at 1200 dpi is 9600 / 12.5 = 768 units wide.
    return {pixels.width() / ratio.x(), pixels.height() / ratio.y()};
}

double PainterCanvas::devicePixelRatio() const
{
    const QPointF ratio = pixelsPerUnit(paintDevice());
    // With unequal resolutions the coarser axis counts: 600 by 1200 dpi gives min(6.25, 12.5) =
    // 6.25.
    return std::min(ratio.x(), ratio.y());
}

bool PainterCanvas::isPixelImage() const
{
    const QPaintDevice *device = paintDevice();
    // QTransform orders its types by complexity, so this admits identity and translation and
    // refuses scaling or rotation. A surface magnification of 2 makes the base a scale, and the
    // answer is then false.
    return device != nullptr && isRaster(*device) &&
           baseTransform().type() <= QTransform::TxTranslate;
}

QPainter *PainterCanvas::painterReady()
{
    // Fetched before the flag is read: the surface's canvas may begin or save its painter in here
    // and report that through painterChanged(), and the state then has to be applied within this
    // same call.
    QPainter *painter = drawingPainter();
    if (painter != nullptr && !m_stateApplied) {
        // Runs once per change, not once per shape. A drawing method that alters the transform or
        // a hint therefore has to put it back itself, as drawText() and drawImage() do.
        applyState(*painter);
        m_stateApplied = true;
    }
    return painter;
}

void PainterCanvas::applyState(QPainter &painter) const
{
    const QPaintDevice *device = paintDevice();
    const QPointF ratio = pixelsPerUnit(device);
    // QPainter scales by a raster device's own pixel ratio already.
    const double own = device != nullptr ? device->devicePixelRatio() : 1.0;
    // An image of pixel ratio 2 gets 2 / 2 = 1 here and QPainter supplies the 2; a 1200 dpi
    // printer gets 12.5 / 1. The left factor acts first, so units become device pixels before the
    // base transform is applied. The world transform is replaced, not multiplied, so applying the
    // state again does not scale twice.
    painter.setWorldTransform(QTransform::fromScale(ratio.x() / own, ratio.y() / own) *
                              baseTransform());
    painter.setRenderHint(QPainter::Antialiasing, m_state.antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, m_state.antialiased);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_state.clips.empty()) {
        // Also switches off a clip left on the painter by a canvas state that restore() has since
        // dropped.
        painter.setClipping(false);
        return;
    }
    // The first path replaces whatever clip the painter had and the later ones narrow it, so
    // repeated application does not pile clips up. Qt reads a clip path in the world transform of
    // the moment, which is why the transform is set above.
    bool first = true;
    for (const QPainterPath &clip : m_state.clips) {
        painter.setClipPath(clip, first ? Qt::ReplaceClip : Qt::IntersectClip);
        first = false;
    }
}

// ---- State -----------------------------------------------------------------------------------

void PainterCanvas::save()
{
    // Copies the canvas state alone; the painter is not touched and what is applied to it stays
    // valid.
    m_saved.push_back(m_state);
}

void PainterCanvas::restore()
{
    // A restore() without a matching save() is ignored and keeps the current state.
    if (m_saved.empty())
        return;
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
    m_stateApplied = false;
}

void PainterCanvas::addClip(const QPainterPath &path)
{
    // Clips add up, and the visible area is their intersection. There is no call to remove one:
    // restore() brings back the list as it was at save().
    m_state.clips.push_back(path);
    m_stateApplied = false;
}

void PainterCanvas::clipToRect(const CanvasRect &rect)
{
    QPainterPath path;
    path.addRect(qtRect(rect));
    addClip(path);
}

void PainterCanvas::clipToCircle(CanvasPoint centre, double radius)
{
    QPainterPath path;
    // A negative radius becomes 0, and so does NaN, because std::max returns its first argument
    // when the comparison fails.
    const double r = std::max(0.0, radius);
    path.addEllipse(QPointF(centre.x, centre.y), r, r);
    addClip(path);
}

void PainterCanvas::clipToPath(std::span<const CanvasPoint> points)
{
    QPainterPath path;
    // The same rule as in fillPolygon(): where the outline overlaps itself twice, the clip has a
    // hole.
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(qtPolygon(points));
    path.closeSubpath();
    addClip(path);
}

void PainterCanvas::setAntialiased(bool on)
{
    // Skipping an unchanged value spares the next shape from setting the transform and clips
    // again.
    if (m_state.antialiased == on)
        return;
    m_state.antialiased = on;
    m_stateApplied = false;
}

// ---- Shapes ----------------------------------------------------------------------------------

std::optional<QPen> PainterCanvas::qtPen(const CanvasPen &pen, bool closed) const
{
    // A QPen of width 0 is a one-pixel cosmetic pen; here 0 draws nothing.
    if (!(pen.width > 0.0) || !std::isfinite(pen.width) || pen.alpha == 0)
        return std::nullopt;
    // From here the width is finite and above zero; the negated comparison above turns away NaN
    // too.
    QColor color = resolveColor(pen.color, m_palette);
    color.setAlpha(pen.alpha);
    // Round caps would swell the dots of a pattern into each other.
    const Qt::PenCapStyle cap = pen.dash == CanvasDash::Solid ? Qt::RoundCap : Qt::FlatCap;
    // A closed outline gets mitred corners whatever join the pen asks for. strokeRect() depends on
    // this: its four bars reproduce square corners.
    const Qt::PenJoinStyle join = closed                          ? Qt::MiterJoin
                                  : pen.join == CanvasJoin::Bevel ? Qt::BevelJoin
                                                                  : Qt::RoundJoin;
    QPen result(QBrush(color), pen.width, qtDash(pen.dash), cap, join);
    // The width is in logical units and has to grow with the transform: 2 units at 12.5 pixels per
    // unit are 25 device pixels.
    result.setCosmetic(false);
    return result;
}

std::optional<QColor> PainterCanvas::qtFill(const CanvasBrush &brush) const
{
    if (brush.alpha == 0)
        return std::nullopt;
    QColor color = resolveColor(brush.color, m_palette);
    color.setAlpha(brush.alpha);
    return color;
}

void PainterCanvas::drawPath(const QPainterPath &path, const std::optional<QPen> &pen,
                             const std::optional<QColor> &fill)
{
    if (!pen && !fill)
        return;
    // Asked for once there is something to draw, because fetching the painter can begin painting
    // on the device. The other shape methods test their pen or fill first for the same reason.
    QPainter *painter = painterReady();
    if (painter == nullptr)
        return;
    if (fill)
        painter->fillPath(path, *fill);
    if (pen)
        painter->strokePath(path, *pen);
}

bool PainterCanvas::strokesAsPieces(const CanvasPen &pen) const
{
    const QPaintDevice *device = paintDevice();
    // The pieces overlap at the joins. A translucent pen would show darker spots there, and a dash
    // pattern would start afresh at each point, so both take the ordinary route.
    return pen.join == CanvasJoin::Bevel && pen.dash == CanvasDash::Solid && pen.alpha == 255 &&
           device != nullptr && isRaster(*device);
}

void PainterCanvas::strokePieces(std::span<const std::vector<CanvasPoint>> lines,
                                 std::span<const CanvasPoint> single, const CanvasPen &pen)
{
    std::optional<QPen> qpen = qtPen(pen, false);
    QPainter *painter = qpen ? painterReady() : nullptr;
    if (painter == nullptr)
        return;
    // Square ends reach half the width past each point, so the pieces overlap at the joins
    // and leave no notch on the outside of a turn; the raster engine draws straight pieces
    // with flat or square ends by its own quick scan conversion instead of stroking a path.
    qpen->setCapStyle(Qt::SquareCap);
    // A member buffer, emptied here and refilled, so that successive strokes can reuse its memory.
    m_pieces.clear();
    // A line of n points gives n - 1 pieces; an empty one or a single point gives none. The pieces
    // of separate lines are not connected to each other.
    const auto add = [this](std::span<const CanvasPoint> line) {
        for (std::size_t k = 1; k < line.size(); ++k)
            m_pieces.emplace_back(line[k - 1].x, line[k - 1].y, line[k].x, line[k].y);
    };
    add(single);
    for (const std::vector<CanvasPoint> &line : lines)
        add(line);
    if (m_pieces.empty())
        return;
    painter->setPen(*qpen);
    painter->setBrush(Qt::NoBrush);
    // One call draws the pieces of the whole set of lines; the count is range-checked on its way
    // to int.
    painter->drawLines(m_pieces.data(), toInt32(static_cast<double>(m_pieces.size())));
}

void PainterCanvas::strokePolyline(std::span<const CanvasPoint> points, const CanvasPen &pen)
{
    if (points.size() < 2)
        return;
    if (strokesAsPieces(pen)) {
        strokePieces({}, points, pen);
        return;
    }
    const std::optional<QPen> qpen = qtPen(pen, false);
    QPainter *painter = qpen ? painterReady() : nullptr;
    if (painter == nullptr)
        return;
    painter->setPen(*qpen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(qtPolygon(points));
}

void PainterCanvas::strokePolylines(std::span<const std::vector<CanvasPoint>> lines,
                                    const CanvasPen &pen)
{
    if (strokesAsPieces(pen)) {
        strokePieces(lines, {}, pen);
        return;
    }
    // Each on its own: the raster engine fills a path of many far-flung parts slowly.
    for (const std::vector<CanvasPoint> &line : lines)
        strokePolyline(line, pen);
}

void PainterCanvas::strokePolygon(std::span<const CanvasPoint> points, const CanvasPen &pen)
{
    // Two points are enough here: the closed outline runs to the second point and back.
    if (points.size() < 2)
        return;
    // The join of the pen has no effect on a closed outline, so a bevel pen is not sent to
    // strokePieces() as in strokePolyline().
    const std::optional<QPen> qpen = qtPen(pen, true);
    QPainter *painter = qpen ? painterReady() : nullptr;
    if (painter == nullptr)
        return;
    painter->setPen(*qpen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(qtPolygon(points), Qt::OddEvenFill);
}

void PainterCanvas::fillPolygon(std::span<const CanvasPoint> points, const CanvasBrush &brush)
{
    if (points.size() < 3)
        return;
    const std::optional<QColor> fill = qtFill(brush);
    QPainter *painter = fill ? painterReady() : nullptr;
    if (painter == nullptr)
        return;
    // The painter may still hold the pen of an earlier stroke, which would outline the filled
    // area.
    painter->setPen(Qt::NoPen);
    painter->setBrush(*fill);
    painter->drawPolygon(qtPolygon(points), Qt::OddEvenFill);
}

void PainterCanvas::fillRect(const CanvasRect &rect, const CanvasBrush &brush)
{
    const std::optional<QColor> fill = qtFill(brush);
    QPainter *painter = fill ? painterReady() : nullptr;
    if (painter == nullptr)
        return;
    painter->fillRect(qtRect(rect), *fill);
}

void PainterCanvas::strokeRect(const CanvasRect &rect, const CanvasPen &pen)
{
    const std::optional<QPen> qpen = qtPen(pen, true);
    QPainter *painter = qpen ? painterReady() : nullptr;
    if (painter == nullptr)
        return;
    const QPaintDevice *device = paintDevice();
    // A translucent pen may take this route, unlike in strokesAsPieces(), because the bars do not
    // overlap.
    if (pen.dash == CanvasDash::Solid && device != nullptr && isRaster(*device)) {
        // A solid mitred frame is four bars, the top and bottom ones across the corners; on
        // an image the raster engine fills bars far quicker than it strokes the frame.
        const QRectF middle = qtRect(rect);
        const double w = pen.width;
        // The pen lies half inside and half outside the rectangle. A 20 x 10 rectangle at (10, 10)
        // with a pen of 2 has its outer edge at (9, 9), measuring 22 x 12.
        const QRectF outer = middle.adjusted(-w / 2.0, -w / 2.0, w / 2.0, w / 2.0);
        const QBrush ink = qpen->brush();
        // The hole measures the side less the pen width; once that is zero or negative on either
        // axis, the frame is a full block and bars would overlap.
        if (middle.width() <= w || middle.height() <= w) {
            painter->fillRect(outer, ink);
            return;
        }
        painter->fillRect(QRectF(outer.left(), outer.top(), outer.width(), w), ink);
        painter->fillRect(QRectF(outer.left(), outer.bottom() - w, outer.width(), w), ink);
        // The side bars start below the top bar and end above the bottom one, in the example from
        // y 11 for 12 - 4 = 8 units, so no corner is inked twice.
        painter->fillRect(QRectF(outer.left(), outer.top() + w, w, outer.height() - 2.0 * w), ink);
        painter->fillRect(QRectF(outer.right() - w, outer.top() + w, w, outer.height() - 2.0 * w),
                          ink);
        return;
    }
    // Dashes run around the rectangle as one outline, and a vector device receives a single shape.
    painter->setPen(*qpen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(qtRect(rect));
}

void PainterCanvas::fillEllipse(CanvasPoint centre, double radiusX, double radiusY,
                                const CanvasBrush &brush)
{
    QPainterPath path;
    // The sign of a radius is dropped, so a negative one draws the mirrored, hence identical,
    // ellipse; clipToCircle() takes it as 0 instead.
    path.addEllipse(QPointF(centre.x, centre.y), std::fabs(radiusX), std::fabs(radiusY));
    drawPath(path, std::nullopt, qtFill(brush));
}

void PainterCanvas::strokeEllipse(CanvasPoint centre, double radiusX, double radiusY,
                                  const CanvasPen &pen)
{
    QPainterPath path;
    path.addEllipse(QPointF(centre.x, centre.y), std::fabs(radiusX), std::fabs(radiusY));
    drawPath(path, qtPen(pen, true), std::nullopt);
}

// ---- Images ----------------------------------------------------------------------------------

void PainterCanvas::drawImage(const CanvasImage &image, const CanvasRect &rect,
                              ImageSampling sampling)
{
    const auto width = static_cast<std::size_t>(std::max(0, image.width));
    const auto height = static_cast<std::size_t>(std::max(0, image.height));
    // The QImage below reads width * height pixels of 4 bytes from a bare pointer, with no padding
    // between rows, so the count has to match exactly. A negative side counts as 0: such an image
    // passes when it holds no pixels, and nothing is drawn.
    if (image.pixels.size() != width * height)
        throw InvalidArgumentError(
            "drawImage: the image holds " + std::to_string(image.pixels.size()) + " pixels; a " +
            std::to_string(image.width) + " x " + std::to_string(image.height) + " image needs " +
            std::to_string(width * height));
    if (width == 0 || height == 0)
        return;
    QPainter *painter = painterReady();
    if (painter == nullptr)
        return;
    // Read in place: the image is not copied.
    const QImage view(reinterpret_cast<const uchar *>(image.pixels.data()), image.width,
                      image.height, static_cast<qsizetype>(image.width) * 4,
                      QImage::Format_ARGB32_Premultiplied);
    const bool smooth = sampling == ImageSampling::Smooth;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter->drawImage(qtRect(rect), view, QRectF(view.rect()));
    // Back to the value applyState() sets. The state still counts as applied, so nothing else
    // would reset the hint for the next drawing.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

std::optional<CanvasPixelRows> PainterCanvas::pixelRows(const CanvasRect &rect)
{
    // Applies pending state first, so the tests below see the current transform and clip.
    QPainter *painter = painterReady();
    if (painter == nullptr || painter->opacity() < 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    // A clip only where every pixel under the rectangle lies inside it.
    if (painter->hasClipping() && !painter->clipPath().contains(qtRect(rect)))
        return std::nullopt;
    QPaintDevice *device = painter->device();
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    // Valid because of the device type tested above; pixmaps and widgets are turned away there.
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    // A shared image would be copied by bits(), away from the painter's pixels.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached())
        return std::nullopt;
    // This transform includes the pixel ratio of the image. Scaling and shifting keep the sides
    // along the pixel rows; a rotation would not.
    const QTransform transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxScale)
        return std::nullopt;
    const QRectF pixels = transform.mapRect(qtRect(rect));
    // Leaves room for rounding in the scale arithmetic. At a scale of 1.25 a width of 8 ends on
    // pixel 10 and passes, while 10 ends on 12.5 and is refused. NaN fails the comparison as well.
    const auto onCorner = [](double v) { return std::fabs(v - std::round(v)) < 1e-6; };
    if (!onCorner(pixels.left()) || !onCorner(pixels.top()) || !onCorner(pixels.right()) ||
        !onCorner(pixels.bottom()) || pixels.left() < -0.5 || pixels.top() < -0.5 ||
        pixels.right() > image->width() + 0.5 || pixels.bottom() > image->height() + 0.5)
        return std::nullopt;
    // The edges are rounded, not truncated, so 9.9999999 becomes 10. The size is then the
    // difference of rounded edges, which keeps neighbouring rectangles free of gaps.
    const int left = toInt32(pixels.left());
    const int top = toInt32(pixels.top());
    const int width = toInt32(pixels.right()) - left;
    const int height = toInt32(pixels.bottom()) - top;
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const qsizetype line = image->bytesPerLine();
    uchar *row = image->bits() + static_cast<qsizetype>(top) * line;
    // Points at the top left pixel of the rectangle. The stride is turned from bytes into 32-bit
    // pixels, so adding it moves one row down. The pointer is good as long as the image keeps its
    // present buffer.
    return CanvasPixelRows{reinterpret_cast<std::uint32_t *>(row) + left, line / 4, width, height};
}

// ---- Text ------------------------------------------------------------------------------------

PainterCanvas::FontCache &PainterCanvas::fontCache(const CanvasFont &font) const
{
    const QPaintDevice *device = paintDevice();
    const int dpi = device != nullptr ? usableDpi(device->logicalDpiY()) : fallbackDpi;
    // The resolution is part of the key since both the point size and the metrics depend on it.
    for (FontCache &cache : m_fontCaches)
        if (cache.source == font && cache.device == device && cache.dpi == dpi)
            return cache;
    // The point size Qt turns into this many logical units at the device's resolution.
    const double points =
        std::isfinite(font.size) && font.size > 0.0 ? font.size : CanvasFont{}.size;
    SurfaceFont surfaceFont;
    surfaceFont.name = mappedFamily(font.family);
    // Size 12 gives 12 points at 96 dpi and 0.96 points at 1200 dpi. Both come to 16 logical units
    // (12 * 96 / 72 and 0.96 * 1200 / 72), and the painter's transform does the scaling to the
    // device. A size that is not finite or not positive has been replaced by the default above.
    surfaceFont.size = static_cast<float>(points * unitsPerInch / dpi);
    surfaceFont.bold = font.bold;
    QFont qfont = qtFont(surfaceFont);
    // Glyphs placed at sub-pixel positions, as the rest of the drawing is.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // Drops the entry made first, not the one used least recently. References returned by earlier
    // calls may not survive this, so they should not be held across a request for another font.
    if (m_fontCaches.size() >= cachedFonts)
        m_fontCaches.erase(m_fontCaches.begin());
    m_fontCaches.push_back(
        FontCache{font,
                  device,
                  dpi,
                  qfont,
                  device != nullptr ? QFontMetricsF(qfont, device) : QFontMetricsF(qfont),
                  {}});
    return m_fontCaches.back();
}

PainterCanvas::LaidOutText &PainterCanvas::laidOut(FontCache &cache, std::string_view utf8) const
{
    // Looked up by view; a std::string is built just for a text that is new to the cache.
    const auto found = cache.texts.find(utf8);
    if (found != cache.texts.end())
        return found->second;
    // A full cache is emptied as a whole, which ends the life of the LaidOutText references handed
    // out for this font.
    if (cache.texts.size() >= cachedTexts)
        cache.texts.clear();
    LaidOutText &text = cache.texts[std::string(utf8)];
    text.text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.width = cache.metrics.horizontalAdvance(text.text);
    return text;
}

void PainterCanvas::drawText(std::string_view utf8, CanvasPoint at, HAlign h, VAlign v,
                             const CanvasFont &font, Color color, double angle)
{
    if (utf8.empty())
        return;
    QPainter *painter = painterReady();
    if (painter == nullptr)
        return;
    FontCache &cache = fontCache(font);
    LaidOutText &text = laidOut(cache, utf8);
    const QFontMetricsF &metrics = cache.metrics;
    const double width = text.width;
    // Shifts the start of the text from the anchor: a width of 40 gives 0, -20 or -40.
    const double dx = h == HAlign::Left ? 0.0 : h == HAlign::Center ? -width / 2.0 : -width;
    double dy = 0.0;
    switch (v) {
    case VAlign::Top:
        dy = metrics.ascent();
        break;
    case VAlign::Center:
        // The offset leads from the anchor to the baseline, downwards positive. With ascent 12 and
        // descent 4 it is 4, so the text reaches from 8 above the anchor to 8 below.
        dy = (metrics.ascent() - metrics.descent()) / 2.0;
        break;
    case VAlign::Baseline:
        break;
    case VAlign::Bottom:
        dy = -metrics.descent();
        break;
    }
    const QTransform kept = painter->worldTransform();
    // Moving before turning makes the text rotate about its anchor, and dx and dy then count along
    // the turned line.
    painter->translate(at.x, at.y);
    if (angle != 0.0 && std::isfinite(angle))
        painter->rotate(-angle); // counterclockwise on a y axis that grows downwards
    painter->setFont(cache.font);
    painter->setPen(resolveColor(color, m_palette));
    const QPaintDevice *device = paintDevice();
    if (device != nullptr && isRaster(*device)) {
        // On an image the glyphs are laid out once and drawn from there; a static text is
        // placed by the top of its line.
        if (!text.glyphs) {
            text.glyphs.emplace(text.text);
            // Keeps Qt from reading a text such as <b> as markup; it is drawn as written.
            text.glyphs->setTextFormat(Qt::PlainText);
        }
        // Takes the offset from the baseline back to the top of the line: with VAlign::Top and
        // ascent 12 it is 12 - 12 = 0.
        painter->drawStaticText(QPointF(dx, dy - metrics.ascent()), *text.glyphs);
    } else {
        // Vector devices keep the text as text.
        painter->drawText(QPointF(dx, dy), text.text);
    }
    painter->setWorldTransform(kept);
}

double PainterCanvas::textWidth(std::string_view utf8, const CanvasFont &font) const
{
    // Needs no active painter, and leaves the text in the cache so that a following drawText()
    // aligns it by this same width.
    return laidOut(fontCache(font), utf8).width;
}

double PainterCanvas::textHeight(const CanvasFont &font) const
{
    const QFontMetricsF &metrics = fontCache(font).metrics;
    // The height of one line without the leading between lines, matching the extent drawText()
    // aligns by.
    return metrics.ascent() + metrics.descent();
}

} // namespace quorvel
