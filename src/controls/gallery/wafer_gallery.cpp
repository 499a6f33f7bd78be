/*
 * Shows many wafers as a grid of small maps that share one legend and one color scale. Adding or
 * clearing wafers, or altering what the maps show, calls changed(), which empties the image cache
 * m_maps and schedules a repaint. Painting takes the cells from layoutFor() and the drawing
 * options from style(), then passes both on to the drawing functions and keeps the resulting
 * images for later paints. render() and toImage() follow the same path onto other devices, but
 * draw in batches and leave the cache alone. The mouse handlers compute the layout afresh to find
 * the wafer under a point.
 */
#include <QuorvelPlots/wafer_gallery.h>

#include "frame/modern_style.h"
#include "gallery/gallery_drawing.h"
#include "gallery/gallery_entry.h"
#include "render2d/map_raster.h"
#include <QuorvelPlots/color_limits.h>
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/picture_size.h>

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quorvel {

namespace {

// The largest map image drawn for a printer or a scaled painter: 4 pixels a cell of the
// finest raster; larger squares get the image scaled.
constexpr int LargestMapImage = 800;
// How many maps are held at once while painting onto another device.
constexpr std::size_t MapsPerBatch = 8;
// The largest coordinate of a target render() takes: far beyond any device, yet small enough
// that the layout's sums of pixels fit an int.
constexpr double LargestTargetCoordinate = 1 << 24;

QList<QColor> colorsOf(std::initializer_list<float> fields)
{
    QList<QColor> colors;
    for (const float field : fields) {
        const Color c = colorFromSingle(field);
        colors.append(QColor(redOf(c), greenOf(c), blueOf(c)));
    }
    return colors;
}

// Turns colors back into the single-precision numbers GalleryStyle holds. The list must hold at
// least N colors; the counts of 10 and 3 checked in the color setters ensure that. Alpha is
// dropped.
template <std::size_t N> std::array<float, N> singlesOf(const QList<QColor> &colors)
{
    std::array<float, N> singles{};
    for (std::size_t k = 0; k < N; ++k) {
        const QColor &c = colors[static_cast<qsizetype>(k)];
        singles[k] = singleFromColor(rgb(c.red(), c.green(), c.blue()));
    }
    return singles;
}

void checkCount(const QList<QColor> &colors, qsizetype count)
{
    if (colors.size() != count)
        throw InvalidArgumentError(std::to_string(colors.size()) + " colors given where " +
                                   std::to_string(count) + " are needed");
}

void checkPositive(float value, const char *name)
{
    // The comparison is negated so that NaN, which compares false with everything, is rejected
    // along with zero and negative values. Infinity passes it and needs the second test.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw InvalidArgumentError(std::string(name) + " must be a positive number");
}

/*! \brief Raises InvalidArgumentError unless \a painter can paint into \a target. */
void checkRenderTarget(const QPainter &painter, const QRectF &target)
{
    if (!painter.isActive())
        throw InvalidArgumentError("WaferGallery::render: the painter is not active (begin() it "
                                   "on a paint device first)");
    // NaN fails the negated comparison as well, so render() converts only edges that fit an int.
    for (const double edge : {target.left(), target.top(), target.right(), target.bottom()}) {
        if (!(std::fabs(edge) <= LargestTargetCoordinate))
            throw InvalidArgumentError(
                "WaferGallery::render: the target's edges must be finite and within " +
                std::to_string(static_cast<int>(LargestTargetCoordinate)) + " pixels");
    }
}

/*! \brief The wafer position at \a pixel of a map square of \a side pixels, where the map
 *         of \a data at \a resolution lies as D2Plot places it; none outside the test circle. */
std::optional<QPointF> positionOnMap(const wafer &data, float resolution, QPointF pixel, int side)
{
    // The map fills the square less 6 pixels, and scale is pixels per wafer unit. The y axis flips
    // because pixels count downwards: with side 306 and a span of 300 the scale is 1, and pixel
    // (153, 53) becomes (0, 100).
    const double span = fitVisibleMapRaster(data.test_diam, resolution, side - 6.0).span();
    const double scale = (side - 6.0) / span;
    // A side of 6 pixels gives a scale of 0, and a zero span an infinite or NaN one; the position
    // cannot be computed by dividing by any of these.
    if (!(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    const QPointF mm((pixel.x() - side / 2.0) / scale, (side / 2.0 - pixel.y()) / scale);
    if (std::hypot(mm.x(), mm.y()) > data.test_diam / 2.0)
        return std::nullopt;
    return mm;
}

} // namespace

QString GalleryReadout::text() const
{
    return caption + QStringLiteral(": ") + readout.text();
}

WaferGallery::WaferGallery(QWidget *parent)
    : FigureStyleWidget(parent)
{
    // A default-constructed wafer supplies the initial colors, so the lists have their 10 and 3
    // entries before any setter runs.
    const wafer defaults;
    m_intervalColors =
        colorsOf({defaults.col1, defaults.col2, defaults.col3, defaults.col4, defaults.col5,
                  defaults.col6, defaults.col7, defaults.col8, defaults.col9, defaults.col10});
    m_sigmaColors = colorsOf({defaults.ColS1, defaults.ColS2, defaults.ColS3});
    // Without tracking, moves arrive only while a button is held, and hovering would give no
    // readout.
    setMouseTracking(true);
    // Qt then does not erase the background before a paint, so paintEvent() has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("WaferGallery"));
}

// Defined where GalleryEntry is a complete type, which the unique_ptrs in m_entries need in order
// to delete their entries.
WaferGallery::~WaferGallery() = default;

// Both kinds of wafer enter the gallery here. Each entry has its own heap allocation, so its
// address stays the same while the vector grows. The limits signal goes out only when no fixed
// limits are set, since otherwise a new wafer cannot move them.
int WaferGallery::addEntry(GalleryEntry entry)
{
    m_entries.push_back(std::make_unique<GalleryEntry>(std::move(entry)));
    changed();
    emit waferListChanged();
    if (!m_fixedLimits)
        emit plotLimitsChanged();
    return count() - 1;
}

// A data set without sites becomes a failed entry, so code that finds data in an entry can rely on
// at least one site.
int WaferGallery::addWafer(const QString &caption, const wafer &data)
{
    if (data.GetNop() < 1.0f)
        return addFailedWafer(caption, tr("no sites"));
    return addEntry(GalleryEntry{caption, data, {}});
}

int WaferGallery::addFailedWafer(const QString &caption, const QString &reason)
{
    return addEntry(GalleryEntry{caption, std::nullopt, reason});
}

void WaferGallery::clear()
{
    // Clearing an empty gallery emits no signals.
    if (m_entries.empty())
        return;
    m_entries.clear();
    changed();
    emit waferListChanged();
    if (!m_fixedLimits)
        emit plotLimitsChanged();
}

int WaferGallery::count() const
{
    return static_cast<int>(m_entries.size());
}

// The one range check for the accessors by index: it throws SubscriptError for a negative index or
// one at or past count(). The reference is mutable even though the method is const, because the
// entry sits behind a pointer.
GalleryEntry &WaferGallery::entryAt(int index) const
{
    if (index < 0 || index >= count())
        throw SubscriptError("wafer " + std::to_string(index) + " is not in the gallery of " +
                             std::to_string(count()) + " wafers");
    return *m_entries[static_cast<std::size_t>(index)];
}

QString WaferGallery::caption(int index) const
{
    return entryAt(index).caption;
}

bool WaferGallery::isValid(int index) const
{
    return entryAt(index).data.has_value();
}

QString WaferGallery::errorString(int index) const
{
    return entryAt(index).reason;
}

// Returns null for a failed wafer. The pointer refers to the gallery's own entry and becomes
// invalid with clear().
const wafer *WaferGallery::data(int index) const
{
    const GalleryEntry &entry = entryAt(index);
    return entry.data ? &*entry.data : nullptr;
}

void WaferGallery::setMapKind(MapKind kind)
{
    // An unchanged value returns early, here as in the setters for columns, resolution, sigma
    // range, site marks and colors, so no maps are redrawn and no signal is sent. Otherwise the
    // member is set before the signal, and a slot already reads the new value.
    if (kind == m_mapKind)
        return;
    m_mapKind = kind;
    changed();
    emit mapKindChanged(kind);
}

void WaferGallery::setColumns(int columns)
{
    // Zero is allowed and leaves the number of columns to the layout, which picks the one with the
    // largest maps.
    if (columns < 0)
        throw InvalidArgumentError("columns must not be negative");
    if (columns == m_columns)
        return;
    m_columns = columns;
    changed();
    emit columnsChanged(columns);
}

void WaferGallery::setResolution(float resolution)
{
    checkPositive(resolution, "Resolution");
    if (resolution == m_resolution)
        return;
    m_resolution = resolution;
    changed();
    emit ResolutionChanged(resolution);
}

void WaferGallery::setSigmaRange(float range)
{
    checkPositive(range, "SigmaRange");
    if (range == m_sigmaRange)
        return;
    m_sigmaRange = range;
    changed();
    emit SigmaRangeChanged(range);
}

// Redraws only if the change can be seen: a switch of the style itself, or any option while the
// modern style is on. The signal is emitted in either case. The parameter hides the method of the
// same name, hence this->changed().
void WaferGallery::figureStyleSet(const char *property, bool changed)
{
    if (!changed)
        return;
    // The classic maps do not show the modern options.
    if (std::strcmp(property, "FigureStyle") == 0 || figureStyle() == FigureStyle::Modern)
        this->changed();
    emitFigureStyleSignal(property);
}

void WaferGallery::setSitesMarked(bool marked)
{
    if (marked == m_sitesMarked)
        return;
    m_sitesMarked = marked;
    changed();
    emit sitesMarkedChanged(marked);
}

void WaferGallery::setIntervalColors(const QList<QColor> &colors)
{
    checkCount(colors, 10);
    if (colors == m_intervalColors)
        return;
    m_intervalColors = colors;
    changed();
    emit intervalColorsChanged(colors);
}

void WaferGallery::setSigmaColors(const QList<QColor> &colors)
{
    checkCount(colors, 3);
    if (colors == m_sigmaColors)
        return;
    m_sigmaColors = colors;
    changed();
    emit sigmaColorsChanged(colors);
}

void WaferGallery::setPlotLimit(float lower, float upper)
{
    // Equal limits are refused as well as reversed ones, and the negated comparison also catches
    // NaN. Infinite limits pass it when in order, so both ends are tested separately.
    if (!(lower < upper) || !std::isfinite(lower) || !std::isfinite(upper))
        throw InvalidArgumentError("the lower limit must lie below the upper limit");
    m_fixedLimits = std::pair(lower, upper);
    changed();
    emit plotLimitsChanged();
}

void WaferGallery::releasePlotLimit()
{
    if (!m_fixedLimits)
        return;
    m_fixedLimits.reset();
    changed();
    emit plotLimitsChanged();
}

// Fixed limits win over the data. Otherwise the result spans the wafers that have data: one from 1
// to 5 and one from 3 to 9 give 1 to 9. Without fixed limits or any data there is no result, and
// callers must supply a fallback.
std::optional<std::pair<float, float>> WaferGallery::plotLimits() const
{
    if (m_fixedLimits)
        return m_fixedLimits;
    std::optional<std::pair<float, float>> span;
    for (const auto &entry : m_entries) {
        if (!entry->data)
            continue;
        const float lo = entry->data->mini;
        const float hi = entry->data->maxi;
        span = span ? std::pair(std::min(span->first, lo), std::max(span->second, hi))
                    : std::pair(lo, hi);
    }
    return span;
}

// Gathers the settings into one value that the drawing functions take, so that layout, maps and
// legend of one paint agree with each other.
GalleryStyle WaferGallery::style() const
{
    GalleryStyle s;
    s.sigma = m_mapKind == SigmaMap;
    s.resolution = m_resolution;
    s.sigmaRange = m_sigmaRange;
    s.sitesMarked = m_sitesMarked;
    s.intervalColors = singlesOf<10>(m_intervalColors);
    s.sigmaColors = singlesOf<3>(m_sigmaColors);
    // An empty gallery falls back to 0 and 0. When limits are fixed, plotLimits() returns those,
    // so the same pair serves both branches below.
    const auto limits = plotLimits().value_or(std::pair(0.0f, 0.0f));
    s.range = m_fixedLimits ? fixedPlotRange(limits.first, limits.second)
                            : spanPlotRange(limits.first, limits.second);
    s.modern = figureStyle() == FigureStyle::Modern;
    if (s.modern)
        setModernScale(s);
    return s;
}

// Settles the modern scale in three steps: start from the common plot limits, replace them by the
// color limits if such are set and there are values, then widen the result if it is flat.
void WaferGallery::setModernScale(GalleryStyle &s) const
{
    ModernMapOptions &map = s.modernMap;
    map.colorMap = &ColorMap::byName(colorMap().toStdString());
    map.bands = ColorBands();
    if (map.colorMap->diverging())
        map.centre = DivergingCentre();
    map.unit = Unit().toStdString();
    s.statisticsTitle = ShowStatisticsTitle();
    // One scale for the lot: the color limits of every wafer's values, or the common limits.
    const auto limits = plotLimits().value_or(std::pair(0.0f, 1.0f));
    std::pair<double, double> ends{limits.first, limits.second};
    std::vector<float> values;
    double lowest = 0.0;
    double highest = 0.0;
    bool any = false;
    // Pools the sites of all wafers, so color limits that depend on mean or spread come out the
    // same for each map. The true extremes are kept apart for the extension flags below.
    for (const auto &entry : m_entries) {
        if (!entry->data)
            continue;
        const std::vector<float> &sites = entry->data->siteValue();
        values.insert(values.end(), sites.begin(), sites.end());
        lowest = any ? std::min(lowest, double{entry->data->mini}) : entry->data->mini;
        highest = any ? std::max(highest, double{entry->data->maxi}) : entry->data->maxi;
        any = true;
    }
    if (!colorLimits().isEmpty() && !values.empty()) {
        double sum = 0.0;
        for (const float v : values)
            sum += v;
        const double mean = sum / static_cast<double>(values.size());
        double squares = 0.0;
        for (const float v : values)
            squares += (v - mean) * (v - mean);
        // The sample deviation, with n - 1 as divisor: values 1, 2 and 3 give mean 2, squares 2
        // and sigma 1. A single value would divide by zero and counts as having no spread.
        const double sigma =
            values.size() > 1 ? std::sqrt(squares / static_cast<double>(values.size() - 1)) : 0.0;
        ends = resolve(parseColorLimits(colorLimits().toStdString()), values, mean, sigma);
    }
    if (!(ends.second > ends.first)) {
        // A flat lot: a scale of a small span around its value.
        const double d = std::max(std::fabs(ends.first) * 1e-3, 1e-6);
        ends = {ends.first - d, ends.second + d};
    }
    // Without a wafer to draw there is no scale to show.
    if (any)
        map.limits = ends;
    // Compared with the final limits: values from 1 to 9 on a scale from 2 to 10 extend the low
    // end only.
    s.extendLow = any && lowest < ends.first;
    s.extendHigh = any && highest > ends.second;
}

LegendModel WaferGallery::legend() const
{
    return galleryLegend(style());
}

// The device matters because font heights and legend widths are measured at its resolution; layout
// and painting must therefore use the same one. The result holds one cell per entry, in the same
// order, which the painting loops rely on when they index cells by entry.
GalleryLayout WaferGallery::layoutFor(const QRect &area, const QPaintDevice *device) const
{
    const LegendModel rows = legend();
    GalleryLayoutRequest request;
    request.count = count();
    request.columns = m_columns;
    request.baseTextHeight = QFontMetrics(font(), device).height();
    if (figureStyle() == FigureStyle::Modern) {
        const GalleryStyle drawing = style();
        // The layout asks for the width more than once, first for the font's own text height and
        // then for the height finally chosen, so it is passed as a function and not as a number.
        request.legendWidth = [drawing, device](int textHeight) {
            return modernLegendWidth(drawing, textHeight, device);
        };
        return layoutGallery(area, request);
    }
    // Capturing by reference is enough, as layoutGallery() makes its calls before it returns and
    // rows lives until then.
    request.legendWidth = [&](int textHeight) {
        return legendColumnWidth(rows, galleryFont(font(), textHeight), device);
    };
    return layoutGallery(area, request);
}

// Returns the entries from first up to but not including last, cut off at the end of the list:
// with 10 wafers and batches of 8 the second call asks for 8 to 16 and gets two. The pointers stay
// owned by the gallery.
std::vector<GalleryEntry *> WaferGallery::entries(std::size_t first, std::size_t last) const
{
    std::vector<GalleryEntry *> list;
    for (std::size_t k = first; k < std::min(last, m_entries.size()); ++k)
        list.push_back(m_entries[k].get());
    return list;
}

// Leaves the painter's own state as it was through save() and restore(), and checks the arguments
// before touching it. The maps are drawn anew for the target's size, so the widget's cache plays
// no part.
void WaferGallery::render(QPainter &painter, const QRectF &target) const
{
    checkRenderTarget(painter, target);
    const QRect area = target.toAlignedRect();
    painter.save();
    painter.fillRect(area, Qt::white);
    const GalleryLayout layout = layoutFor(area, painter.device());
    const GalleryStyle drawing = style();
    if (drawing.modern) {
        renderModern(painter, layout, drawing);
        painter.restore();
        return;
    }
    painter.setFont(galleryFont(font(), layout.textHeight));
    paintGalleryLegend(painter, galleryLegend(drawing), layout.legend, layout.textHeight);
    // The layout gives all maps the same side, so the first cell speaks for the rest.
    const int side = layout.cells.empty() ? 0 : layout.cells.front().map.width();
    const bool pixelExact = painter.device()->devType() == QInternal::Image &&
                            painter.deviceTransform().type() == QTransform::TxNone;
    // Pixel for pixel on an image, up to the largest picture; scaled beyond.
    const int imageSide = std::min(side, pixelExact ? LargestPictureSide : LargestMapImage);
    // Only the images of one batch exist at a time, which bounds the memory a large gallery takes.
    // Cells are indexed over the whole gallery, maps within the batch, hence first + k beside k.
    for (std::size_t first = 0; first < m_entries.size(); first += MapsPerBatch) {
        const std::vector<GalleryEntry *> batch = entries(first, first + MapsPerBatch);
        const std::vector<QImage> maps = drawGalleryMaps(batch, drawing, imageSide);
        for (std::size_t k = 0; k < batch.size(); ++k)
            paintGalleryCell(painter, layout.cells[first + k], *batch[k], maps[k]);
    }
    painter.restore();
}

void WaferGallery::renderModern(QPainter &painter, const GalleryLayout &layout,
                                const GalleryStyle &drawing) const
{
    paintLegendOf(painter, layout, drawing);
    const int side = layout.cells.empty() ? 0 : layout.cells.front().map.width();
    // On an image the maps are drawn pixel for pixel at its resolution (a device pixel ratio
    // of 2 gives them twice the pixels); elsewhere as images of at most the largest size.
    const QTransform device = painter.deviceTransform();
    // Shifts and uniform scaling keep image pixels square on the device; rotation, shear,
    // mirroring or unequal scales do not, and such painters get the capped image instead.
    const bool pixelExact = painter.device()->devType() == QInternal::Image &&
                            device.type() <= QTransform::TxScale && device.m11() == device.m22() &&
                            device.m11() > 0.0;
    double ratio = pixelExact ? device.m11() : 1.0;
    int imageSide = std::min(side, LargestMapImage);
    if (pixelExact) {
        // With a side of 300 and a ratio of 2 the image has 600 pixels. If that would exceed the
        // largest picture, the ratio shrinks to fit, and max() avoids dividing by a side of 0.
        ratio = std::min(ratio, double(LargestPictureSide) / std::max(1, side));
        imageSide = toInt32(std::round(side * ratio));
    }
    for (std::size_t first = 0; first < m_entries.size(); first += MapsPerBatch) {
        const std::vector<GalleryEntry *> batch = entries(first, first + MapsPerBatch);
        const std::vector<QImage> maps = drawGalleryMaps(batch, drawing, imageSide, ratio);
        for (std::size_t k = 0; k < batch.size(); ++k)
            paintModernCell(painter, drawing, layout.cells[first + k], *batch[k], maps[k],
                            layout.textHeight);
    }
}

void WaferGallery::paintLegendOf(QPainter &painter, const GalleryLayout &layout,
                                 const GalleryStyle &drawing) const
{
    if (layout.cells.empty())
        return;
    // The legend runs from the top of the first row's maps to the end of the last row's.
    // QRect::bottom() is the last row of pixels inside, so 1 is added to get the edge.
    paintModernLegend(painter, drawing, layout.legend, layout.cells.front().map.top(),
                      layout.cells.back().map.bottom() + 1, layout.textHeight);
}

QImage WaferGallery::toImage(QSize size) const
{
    QImage image = allocatePicture(size, QImage::Format_RGB32, "a gallery picture");
    QPainter painter(&image);
    render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QRect WaferGallery::mapRect(int index) const
{
    // Called only for its range check, which makes the subscript below valid.
    entryAt(index);
    return layoutFor(rect(), this).cells[static_cast<std::size_t>(index)].map;
}

int WaferGallery::waferAt(QPointF point) const
{
    return layoutFor(rect(), this).cellAt(point.toPoint());
}

// Gives no result outside the cells, over a failed wafer, beside the map square or where the
// position lookup finds none. The value is interpolated at the position, so it need not belong to
// a measured site.
std::optional<GalleryReadout> WaferGallery::readoutAt(QPointF point) const
{
    const GalleryLayout layout = layoutFor(rect(), this);
    const int index = layout.cellAt(point.toPoint());
    if (index < 0 || !m_entries[static_cast<std::size_t>(index)]->data)
        return std::nullopt;
    const GalleryEntry &entry = *m_entries[static_cast<std::size_t>(index)];
    const QRect map = layout.cells[static_cast<std::size_t>(index)].map;
    const QPointF pixel = point - QPointF(map.topLeft());
    // The half pixel accounts for points that round onto a map pixel: a square of 100 pixels
    // accepts offsets from -0.5 to 99.5.
    if (!QRectF(QPointF(0, 0), QSizeF(map.size())).contains(pixel + QPointF(0.5, 0.5)))
        return std::nullopt;
    // Each style places the map differently within the square, so the lookup has to match the
    // style that was painted.
    const std::optional<QPointF> mm =
        figureStyle() == FigureStyle::Modern
            ? modernMapPosition(*entry.data, style(), pixel, map.width())
            : positionOnMap(*entry.data, m_resolution, pixel, map.width());
    if (!mm)
        return std::nullopt;
    const float value = entry.data->Interpolation(toSingle(mm->x()), toSingle(mm->y()));
    return GalleryReadout{index, entry.caption, MapReadout{*mm, value}};
}

QImage WaferGallery::mapImage(int index) const
{
    // A negative index turns into a huge unsigned number and fails the comparison, so it yields a
    // null image like any index not in the cache. The cache is filled by painting and is empty
    // after a change.
    const auto k = static_cast<std::size_t>(index);
    return k < m_maps.size() ? m_maps[k] : QImage();
}

QImage WaferGallery::mapPicture(int index, QSize size) const
{
    // Drawn afresh at the requested size, independent of the cache. A bad index throws, while a
    // failed wafer gives a null image.
    GalleryEntry &entry = entryAt(index);
    checkPictureSize(size, "a map picture");
    return entry.data ? drawGalleryMap(*entry.data, style(), size) : QImage();
}

QSize WaferGallery::sizeHint() const
{
    return {560, 480};
}

QSize WaferGallery::minimumSizeHint() const
{
    return {200, 160};
}

// Paints compare only the number and side of the cached maps, so a change that alters their
// content has to come through here or old images would stay on screen.
void WaferGallery::changed()
{
    m_maps.clear();
    update();
}

void WaferGallery::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    try {
        const GalleryLayout layout = layoutFor(rect(), this);
        const GalleryStyle drawing = style();
        const int side = layout.cells.empty() ? 0 : layout.cells.front().map.width();
        if (drawing.modern) {
            // The modern maps at the screen's resolution.
            const double ratio = devicePixelRatioF();
            const int pixels = toInt32(std::round(side * ratio));
            // Cached maps are reused while count and pixel side match. The side is in device
            // pixels, so moving to a screen with another ratio redraws them: 200 at a ratio of 1.5
            // needs 300.
            if (m_maps.size() != m_entries.size() || m_mapSide != pixels) {
                m_maps = drawGalleryMaps(entries(0, m_entries.size()), drawing, pixels, ratio);
                m_mapSide = pixels;
            }
            paintLegendOf(painter, layout, drawing);
            for (std::size_t k = 0; k < m_entries.size(); ++k)
                paintModernCell(painter, drawing, layout.cells[k], *m_entries[k], m_maps[k],
                                layout.textHeight);
            return;
        }
        if (m_maps.size() != m_entries.size() || m_mapSide != side) {
            m_maps = drawGalleryMaps(entries(0, m_entries.size()), drawing, side);
            m_mapSide = side;
        }
        painter.setFont(galleryFont(font(), layout.textHeight));
        paintGalleryLegend(painter, galleryLegend(drawing), layout.legend, layout.textHeight);
        for (std::size_t k = 0; k < m_entries.size(); ++k)
            paintGalleryCell(painter, layout.cells[k], *m_entries[k], m_maps[k]);
    } catch (const std::exception &e) {
        // Exceptions must not escape into Qt's event loop, so the message is painted in place of
        // the gallery. With the cache emptied, the next paint tries again.
        m_maps.clear();
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("The gallery cannot be drawn: %1").arg(QString::fromUtf8(e.what())));
    }
}

void WaferGallery::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_maps.clear();
}

// Emits only when the text differs, so moving within one spot does not repeat the signal. An empty
// text means there is no readout.
void WaferGallery::reportReadout(const QString &text)
{
    if (text == m_readout)
        return;
    m_readout = text;
    emit readoutChanged(text);
}

void WaferGallery::mouseMoveEvent(QMouseEvent *event)
{
    QString text;
    try {
        if (const std::optional<GalleryReadout> readout = readoutAt(event->position()))
            text = readout->text();
    } catch (const std::exception &) {
        text.clear(); // no readout where the value cannot be told
    }
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    reportReadout(text);
}

// For the click handlers, which must not throw into the event loop.
int WaferGallery::waferUnder(QPointF point) const
{
    try {
        return waferAt(point);
    } catch (const std::exception &) {
        return -1; // a layout the widget cannot make has no cells to click
    }
}

void WaferGallery::mousePressEvent(QMouseEvent *event)
{
    // Pressing any other button stores -1 and so cancels a click already begun.
    m_pressed = event->button() == Qt::LeftButton ? waferUnder(event->position()) : -1;
}

void WaferGallery::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs press and release of the left button over the same cell: pressing on 2 and
    // releasing on 3 gives nothing. The exchange clears the stored index on each release, so it
    // cannot count twice.
    const int pressed = std::exchange(m_pressed, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        waferUnder(event->position()) == pressed)
        emit waferClicked(pressed);
}

void WaferGallery::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // No further moves arrive once the pointer is outside, so the last readout has to be withdrawn
    // here.
    reportReadout(QString());
}

} // namespace quorvel
