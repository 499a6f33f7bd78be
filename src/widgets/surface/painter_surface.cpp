#include <QuorvelPlots/painter_surface.h>

#include "surface/image_fast_paths.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_canvas.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

constexpr double fullTurn = 2.0 * std::numbers::pi;

// Resolution assumed for a device that reports none (an empty image).
constexpr int fallbackDpi = 96;

// Box corners are clamped to this range: far beyond any device, yet small enough that widths
// and heights computed from the corners fit an int.
constexpr int coordinateLimit = 1 << 28;

int usableDpi(int dpi)
{
    return dpi > 0 ? dpi : fallbackDpi;
}

bool hasResolution(const QPaintDevice *device)
{
    return device != nullptr && device->logicalDpiX() > 0 && device->logicalDpiY() > 0;
}

// Converts a coordinate in the current unit to whole device pixels, halves to even; raises
// OverflowError for a value no device pixel can hold.
std::int32_t toDevicePixels(float value, double unit)
{
    return toInt32(static_cast<double>(value) / unit);
}

// A length in device pixels, kept fractional for ellipse geometry; range-checked like a
// coordinate.
double toDeviceLength(float value, double unit)
{
    const double pixels = std::fabs(static_cast<double>(value)) / unit;
    static_cast<void>(toInt32(pixels));
    return pixels;
}

// Whole turn in 1/16 degree, the unit of QPainter's arc angles.
constexpr int sixteenthsPerTurn = 360 * 16;

// An angle of Circle (radians) in 1/16 degree, reduced to one turn; the sign (a radius line) is
// dropped. Rounding to QPainter's angle unit also drops a float's error, so that a quarter
// turn ends exactly on an axis and a float 2 pi is a full turn.
int arcSixteenths(float angle)
{
    if (!std::isfinite(angle))
        throw InvalidArgumentError("Circle: an angle is not a finite number");
    const double reduced = std::fmod(std::fabs(static_cast<double>(angle)), fullTurn);
    return toInt32(reduced / fullTurn * sixteenthsPerTurn) % sixteenthsPerTurn;
}

// An aliased pen puts integer coordinates on pixels, while a fill covers the pixels whose
// centres (half a pixel further right and down) lie inside. The outline runs through the
// centres of the outermost pixels; the fill reaches half a pixel beyond them, so it meets the
// outline and both are symmetric about the centre pixel.
QRectF outlineEllipse(QPoint centre, double radiusX, double radiusY)
{
    return {centre.x() - radiusX, centre.y() - radiusY, 2.0 * radiusX, 2.0 * radiusY};
}

QRectF filledEllipse(QPoint centre, double radiusX, double radiusY)
{
    return {centre.x() - radiusX, centre.y() - radiusY, 2.0 * radiusX + 1.0, 2.0 * radiusY + 1.0};
}

Qt::PenStyle penStyle(std::int16_t drawStyle)
{
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default: // 0 solid, 6 inside solid, anything unknown
        return Qt::SolidLine;
    }
}

// Opposite corners of the axis-aligned rectangle \a points trace (four corners, or five with
// the first repeated at the end), or nothing when they trace another shape.
std::optional<std::array<DevicePoint, 2>> rectangleCorners(std::span<const DevicePoint> points)
{
    if (points.size() == 5 && points[4] == points[0])
        points = points.first(4);
    if (points.size() != 4)
        return std::nullopt;
    const auto &p = points;
    const bool horizontalFirst =
        p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool verticalFirst =
        p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!horizontalFirst && !verticalFirst)
        return std::nullopt;
    return std::array{p[0], p[2]};
}

int clampCoordinate(std::int32_t v)
{
    return std::clamp(v, -coordinateLimit, coordinateLimit);
}

// The pixels an aliased polygon fill of the rectangle with corners \a a and \a b covers: from
// the smaller coordinate up to, not including, the larger one.
QRect filledRectangle(DevicePoint a, DevicePoint b)
{
    const int left = clampCoordinate(std::min(a.x, b.x));
    const int right = clampCoordinate(std::max(a.x, b.x));
    const int top = clampCoordinate(std::min(a.y, b.y));
    const int bottom = clampCoordinate(std::max(a.y, b.y));
    return {left, top, right - left, bottom - top};
}

// Qt's raster engine can return from a fill with the upper halves of the AVX registers in use.
// Until a VZEROUPPER, every SSE instruction of the thread, and of each thread it starts (they
// inherit the state), then pays for a merge with them: the interpolation after a map's disc
// took twice its time. Every surface call that draws through QPainter clears them on leaving.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) void zeroUpperVectorHalves() noexcept
{
    __builtin_ia32_vzeroupper();
}

void clearUpperVectorHalves() noexcept
{
    if (__builtin_cpu_supports("avx"))
        zeroUpperVectorHalves();
}
#else
void clearUpperVectorHalves() noexcept {}
#endif

/*! \brief Leaves the vector registers clean when a drawing call returns. */
class VectorStateReset {
public:
    VectorStateReset() = default;
    ~VectorStateReset() { clearUpperVectorHalves(); }
    VectorStateReset(const VectorStateReset &) = delete;
    VectorStateReset &operator=(const VectorStateReset &) = delete;
};

QPalette defaultPalette()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
        return QGuiApplication::palette();
    return QPalette();
}

} // namespace

// ---- Canvas ----------------------------------------------------------------------------------

/*! \brief The surface's canvas: draws with the surface's painter on the surface's device and
 *         counts the surface's device pixels. */
class PainterSurface::Canvas final : public PainterCanvas {
public:
    explicit Canvas(PainterSurface &surface)
        : m_surface(surface)
    {
        setPalette(surface.palette());
    }

    /*! \brief The painter now holds the surface's state or was begun again. */
    void painterChanged() { invalidatePainterState(); }

protected:
    QPainter *drawingPainter() override { return m_surface.canvasPainter(); }
    const QPaintDevice *paintDevice() const override { return m_surface.device(); }
    QSizeF deviceSize() const override
    {
        return {m_surface.deviceWidth(), m_surface.deviceHeight()};
    }
    QTransform baseTransform() const override
    {
        const double m = m_surface.magnification();
        return QTransform::fromScale(m, m);
    }

private:
    PainterSurface &m_surface;
};

// ---- Surface ---------------------------------------------------------------------------------

PainterSurface::PainterSurface(QPaintDevice *device, std::optional<SurfaceKind> kind)
    : m_device(device)
    , m_kind(kind.value_or(dynamic_cast<QPrinter *>(device) != nullptr ? SurfaceKind::Printer
                                                                       : SurfaceKind::Other))
    , m_palette(defaultPalette())
{
}

PainterSurface::~PainterSurface()
{
    flush();
}

void PainterSurface::setDevice(QPaintDevice *device)
{
    flush();
    m_device = device;
    m_fontCache.reset();
}

void PainterSurface::flush()
{
    endCanvasTurn();
    if (m_painter.isActive())
        m_painter.end();
    m_beginFailed = false;
}

void PainterSurface::EndDoc()
{
    flush();
}

void PainterSurface::NewPage()
{
    if (!m_painter.isActive())
        return;
    if (auto *paged = dynamic_cast<QPagedPaintDevice *>(m_device))
        paged->newPage();
}

void PainterSurface::setBackgroundPicture(const QImage &picture)
{
    m_backgroundPicture = picture;
    // Drawn unscaled: one picture pixel on one device pixel.
    m_backgroundPicture.setDevicePixelRatio(1.0);
}

void PainterSurface::clearBackgroundPicture()
{
    m_backgroundPicture = QImage();
}

float PainterSurface::PixelSizeX() const
{
    return 1440.0f / static_cast<float>(usableDpi(m_device ? m_device->logicalDpiX() : 0));
}

float PainterSurface::PixelSizeY() const
{
    return 1440.0f / static_cast<float>(usableDpi(m_device ? m_device->logicalDpiY() : 0));
}

double PainterSurface::deviceWidth() const
{
    return m_device ? std::max(0, m_device->width()) / m_magnification : 0;
}

double PainterSurface::deviceHeight() const
{
    return m_device ? std::max(0, m_device->height()) / m_magnification : 0;
}

void PainterSurface::setPalette(const QPalette &palette)
{
    m_palette = palette;
    if (m_canvas)
        m_canvas->setPalette(palette);
}

FigureCanvas *PainterSurface::figureCanvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<Canvas>(*this);
    return m_canvas.get();
}

void PainterSurface::endCanvasTurn()
{
    if (!m_canvasTurn)
        return;
    m_canvasTurn = false;
    if (m_painter.isActive())
        m_painter.restore();
}

QPainter *PainterSurface::activePainter()
{
    endCanvasTurn();
    return beginPainter();
}

QPainter *PainterSurface::canvasPainter()
{
    QPainter *painter = beginPainter();
    if (painter == nullptr || m_canvasTurn)
        return painter;
    // The surface's transform and hints come back when it draws again.
    painter->save();
    m_canvasTurn = true;
    if (m_canvas)
        m_canvas->painterChanged();
    return painter;
}

QPainter *PainterSurface::beginPainter()
{
    if (m_painter.isActive())
        return &m_painter;
    // An empty image has no paint engine; a device that failed once is not retried until
    // the next flush, so a broken printer does not warn once per shape.
    if (m_device == nullptr || m_device->paintEngine() == nullptr || m_beginFailed)
        return nullptr;
    if (!m_painter.begin(m_device)) {
        m_beginFailed = true;
        return nullptr;
    }
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // The surface counts the device's own pixels: QPainter's scaling by the pixel ratio of an
    // image of a ratio above 1 is undone.
    const double ratio = m_device->devicePixelRatio();
    if (ratio != 1.0 && ratio > 0.0)
        m_painter.scale(m_magnification / ratio, m_magnification / ratio);
    else if (m_magnification > 1)
        m_painter.scale(m_magnification, m_magnification);
    return &m_painter;
}

QPoint PainterSurface::toDevice(float x, float y) const
{
    return {toDevicePixels(x, unitX()), toDevicePixels(y, unitY())};
}

QColor PainterSurface::resolved(Color c) const
{
    return resolveColor(c, m_palette);
}

std::optional<QPen> PainterSurface::linePen(Color color) const
{
    if (DrawStyle() == DrawInvisible)
        return std::nullopt;
    const int width = std::max<int>(1, DrawWidth());
    // A one-pixel line leaves out its last pixel, so joined segments do not overlap; wider
    // lines get round ends and joins so that joined segments look continuous.
    return QPen(QBrush(resolved(color)), width, penStyle(DrawStyle()),
                width == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
}

std::optional<QColor> PainterSurface::fill() const
{
    if (FillStyle() != FillSolid)
        return std::nullopt;
    return resolved(FillColor());
}

void PainterSurface::doCls()
{
    const VectorStateReset reset;
    QPainter *painter = activePainter();
    if (painter == nullptr)
        return;
    painter->fillRect(QRect(0, 0, m_device->width(), m_device->height()), resolved(BackColor()));
    if (!m_backgroundPicture.isNull())
        painter->drawImage(QPoint(0, 0), m_backgroundPicture);
}

void PainterSurface::doLine(float x1, float y1, float x2, float y2, Color color, LineShape shape)
{
    const VectorStateReset reset;
    const QPoint a = toDevice(x1, y1);
    const QPoint b = toDevice(x2, y2);
    switch (shape) {
    case LineShape::Segment:
        drawSegment(a, b, color);
        break;
    case LineShape::Box:
        drawBox(a, b, color);
        break;
    case LineShape::FilledBox:
        fillBox(a, b, color);
        break;
    }
}

void PainterSurface::drawSegment(QPoint a, QPoint b, Color color)
{
    const std::optional<QPen> pen = linePen(color);
    QPainter *painter = activePainter();
    if (!pen || painter == nullptr)
        return;
    painter->setPen(*pen);
    painter->drawLine(a, b);
}

void PainterSurface::drawBox(QPoint a, QPoint b, Color color)
{
    std::optional<QPen> pen = linePen(color);
    QPainter *painter = activePainter();
    if (!pen || painter == nullptr)
        return;
    pen->setJoinStyle(Qt::MiterJoin);
    painter->setPen(*pen);
    painter->setBrush(Qt::NoBrush);
    // An aliased outline of a w x h rectangle covers w + 1 x h + 1 pixels: both corners.
    const QRect box = filledRectangle({a.x(), a.y()}, {b.x(), b.y()});
    painter->drawRect(box);
}

void PainterSurface::fillBox(QPoint a, QPoint b, Color color)
{
    QPainter *painter = activePainter();
    if (painter == nullptr)
        return;
    const QRect box = filledRectangle({a.x(), a.y()}, {b.x(), b.y()});
    // One pixel more each way, so that both corner pixels are covered.
    painter->fillRect(box.adjusted(0, 0, 1, 1), resolved(color));
}

void PainterSurface::doCircle(float x, float y, float radiusX, float radiusY, Color color,
                              std::optional<float> start, std::optional<float> end)
{
    const VectorStateReset reset;
    const QPoint centre = toDevice(x, y);
    const double rx = toDeviceLength(radiusX, unitX());
    const double ry = toDeviceLength(radiusY, unitY());
    if (!start && !end)
        drawEllipse(centre, rx, ry, color);
    else
        drawArc(centre, rx, ry, color, start.value_or(0.0f), end.value_or(0.0f));
}

void PainterSurface::drawEllipse(QPoint centre, double radiusX, double radiusY, Color color)
{
    QPainter *painter = activePainter();
    if (painter == nullptr)
        return;
    if (const std::optional<QColor> brush = fill()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(*brush);
        painter->drawEllipse(filledEllipse(centre, radiusX, radiusY));
    }
    if (const std::optional<QPen> pen = linePen(color)) {
        painter->setPen(*pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(outlineEllipse(centre, radiusX, radiusY));
    }
}

void PainterSurface::drawArc(QPoint centre, double radiusX, double radiusY, Color color,
                             float start, float end)
{
    // Negative angles ask for the radius to that end: the arc becomes a pie.
    const bool radiusAtStart = start < 0.0f;
    const bool radiusAtEnd = end < 0.0f;
    const int from = arcSixteenths(start);
    int sweep = arcSixteenths(end) - from;
    if (sweep <= 0)
        sweep += sixteenthsPerTurn; // counterclockwise through 0; equal angles: a full turn
    const double fromDegrees = from / 16.0;
    const double sweepDegrees = sweep / 16.0;
    QPainter *painter = activePainter();
    if (painter == nullptr)
        return;

    const std::optional<QColor> brush = fill();
    if (brush && (radiusAtStart || radiusAtEnd)) {
        QPainterPath pie(QPointF(centre) + QPointF(0.5, 0.5));
        pie.arcTo(filledEllipse(centre, radiusX, radiusY), fromDegrees, sweepDegrees);
        pie.closeSubpath();
        painter->fillPath(pie, *brush);
    }
    if (const std::optional<QPen> pen = linePen(color)) {
        const QRectF bounds = outlineEllipse(centre, radiusX, radiusY);
        QPainterPath outline;
        if (radiusAtStart)
            outline.moveTo(centre); // arcTo joins the centre to the arc's start
        else
            outline.arcMoveTo(bounds, fromDegrees);
        outline.arcTo(bounds, fromDegrees, sweepDegrees);
        if (radiusAtEnd)
            outline.lineTo(centre);
        painter->strokePath(outline, *pen);
    }
}

void PainterSurface::doPolygon(std::span<const DevicePoint> points)
{
    const VectorStateReset reset;
    QPainter *painter = activePainter();
    if (painter == nullptr)
        return;
    const std::optional<QPen> pen = linePen(ForeColor());

    // The maps draw tens of thousands of cells: a filled axis-aligned rectangle without an
    // outline is filled as fillRect fills it, which covers exactly the pixels the polygon fill
    // would; on an image straight into its pixels, which takes a fraction of fillRect's time.
    // (A solid fill style is what makes fill() give a color.)
    if (!pen && FillStyle() == FillSolid) {
        if (const auto corners = rectangleCorners(points)) {
            const QRect box = filledRectangle((*corners)[0], (*corners)[1]);
            if (!fillOnImage(m_device, *painter, box, FillColor(), m_palette))
                painter->fillRect(box, resolved(FillColor()));
            return;
        }
    }

    const std::optional<QColor> brush = fill();
    if (!brush && !pen)
        return;

    // The 3D plots draw a hundred thousand small outlined faces, on which QPainter spends
    // about a microsecond each whatever their size.
    if (drawOnImage(m_device, *painter, points, brush, pen))
        return;

    m_polygon.resize(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        m_polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    painter->setPen(pen ? *pen : QPen(Qt::NoPen));
    painter->setBrush(brush ? QBrush(*brush) : QBrush(Qt::NoBrush));
    painter->drawPolygon(m_polygon, Qt::OddEvenFill);
}

// ---- Text ------------------------------------------------------------------------------------

const PainterSurface::FontCache &PainterSurface::fontCache() const
{
    // A device without a resolution (an empty image) measures like the screen.
    const QPaintDevice *device = hasResolution(m_device) ? m_device : nullptr;
    const QSize dpi = device ? QSize(device->logicalDpiX(), device->logicalDpiY()) : QSize();
    if (!m_fontCache || m_fontCache->source != Font() || m_fontCache->device != device ||
        m_fontCache->dpi != dpi) {
        const QFont font = qtFont(Font());
        m_fontCache.emplace(FontCache{Font(), device, dpi, isSymbolFont(Font()), font,
                                      device ? QFontMetricsF(font, device) : QFontMetricsF(font)});
    }
    return *m_fontCache;
}

QStringList PainterSurface::textLines(const std::string &text) const
{
    const bool symbol = fontCache().symbol;
    QStringList lines = QString::fromStdString(text).split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (symbol)
            line = symbolFontText(line);
    }
    return lines;
}

float PainterSurface::TextWidth(const std::string &text) const
{
    const QFontMetricsF &metrics = fontCache().metrics;
    qreal widest = 0.0;
    for (const QString &line : textLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<float>(widest * unitX());
}

float PainterSurface::TextHeight(const std::string &text) const
{
    const auto lines = static_cast<double>(textLines(text).size());
    return static_cast<float>(lines * fontCache().metrics.lineSpacing() * unitY());
}

void PainterSurface::doPrintText(const std::string &text)
{
    const VectorStateReset reset;
    const QPoint origin = toDevice(CurrentX(), CurrentY());
    QPainter *painter = activePainter();
    if (painter == nullptr)
        return;
    const FontCache &font = fontCache();
    const QStringList lines = textLines(text);
    const qreal lineSpacing = font.metrics.lineSpacing();

    if (!FontTransparent()) {
        qreal widest = 0.0;
        for (const QString &line : lines)
            widest = std::max(widest, font.metrics.horizontalAdvance(line));
        painter->fillRect(QRectF(origin, QSizeF(widest, lineSpacing * lines.size())),
                          resolved(BackColor()));
    }
    painter->setFont(font.font);
    painter->setPen(resolved(ForeColor()));
    qreal baseline = origin.y() + font.metrics.ascent();
    for (const QString &line : lines) {
        painter->drawText(QPointF(origin.x(), baseline), line);
        baseline += lineSpacing;
    }
}

} // namespace quorvel
