#include "gallery/gallery_drawing.h"

#include "gallery/gallery_entry.h"
#include "model/parallel.h"
#include "modern/color_bar.h"
#include "modern/figure_axis.h"
#include "modern/figure_layout.h"
#include "render2d/map_drawing.h"
#include <QuorvelPlots/figure_title.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_canvas.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <tuple>

namespace quorvel {

namespace {

const QColor CaptionColor(Qt::black);
const QColor ReasonColor(0x9c, 0x1c, 0x1c);
const QColor FrameColor(0xb0, 0xb0, 0xb0);

void applyColors(wafer &data, const GalleryStyle &style)
{
    float *const fields[10] = {&data.col1, &data.col2, &data.col3, &data.col4, &data.col5,
                               &data.col6, &data.col7, &data.col8, &data.col9, &data.col10};
    for (std::size_t k = 0; k < 10; ++k)
        *fields[k] = style.intervalColors[k];
    data.ColS1 = style.sigmaColors[0];
    data.ColS2 = style.sigmaColors[1];
    data.ColS3 = style.sigmaColors[2];
}

QString statisticsText(const wafer &data)
{
    return QCoreApplication::translate("quorvel::WaferGallery", "Mean: %1  Std. Dev: %2")
        .arg(QString::fromStdString(FormatLbl(toSingle(data.mean))),
             QString::fromStdString(FormatLbl(toSingle(data.StdDev))));
}

/*! \brief Writes \a text centred in \a box, in a smaller font when it is wider than the box:
 *         figures are never cut. */
void paintFitted(QPainter &painter, const QRect &box, const QString &text)
{
    const QFont font = painter.font();
    const int width = painter.fontMetrics().horizontalAdvance(text);
    if (width > box.width() && font.pixelSize() > 1) {
        QFont smaller = font;
        smaller.setPixelSize(std::max(1, font.pixelSize() * box.width() / width));
        painter.setFont(smaller);
    }
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter.setFont(font);
}

// ---- The modern style ---------------------------------------------------------------------

constexpr Color ModernInk = rgb(38, 38, 38);
constexpr Color ModernMuted = rgb(96, 96, 96);
/*! \brief The modern map's margin and line widths follow its side: an em of a 40th. */
constexpr double MapEmsAcross = 40.0;
/*! \brief The modern legend's parts in em beside the labels: gap, bar, ticks and label
 *         gap, the unit's gap and line, and the room at the right. */
constexpr double BarColumnEm = 0.4 + 1.1 + 0.6 + 0.5 + 1.3 + 0.4;
constexpr double KeyBoxEm = 1.1;

/*! \brief Painter pixels per logical unit of a figure canvas on \a device: 1 on images and
 *         widgets (both count in logical pixels), the dots per 1/96 inch elsewhere. */
double painterPixelsPerUnit(const QPaintDevice *device)
{
    if (device == nullptr)
        return 1.0;
    const int type = device->devType();
    if (type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget)
        return 1.0;
    const int dpi = std::min(device->logicalDpiX(), device->logicalDpiY());
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

/*! \brief The modern font of text lines \a textHeight painter pixels high, \a perUnit painter
 *         pixels a logical unit. */
CanvasFont modernFont(int textHeight, double perUnit)
{
    // A line is about 1.25 em; an em is 4/3 of the size in points.
    const double em = textHeight * 0.8 / perUnit;
    return {"sans", std::max(1.0, em * 0.75), false};
}

/*! \brief Measures canvas text where no painter is at hand. */
class TextMeasure {
public:
    TextMeasure()
        : m_image(1, 1, QImage::Format_RGB32)
        , m_painter(&m_image)
        , m_canvas(m_painter)
    {
    }
    const FigureCanvas &canvas() const { return m_canvas; }

private:
    QImage m_image;
    QPainter m_painter;
    PainterCanvas m_canvas;
};

/*! \brief The sigma classes' key: color and text, above first. */
std::array<std::pair<Color, std::string>, 3> sigmaKey(const GalleryStyle &style)
{
    const SigmaColors colors = modernSigmaColors();
    const std::string k = QString::number(double{style.sigmaRange}, 'g', 4).toStdString();
    return {{{colors.above, "above mean + " + k + " \u03c3"},
             {colors.within, "within mean \u00b1 " + k + " \u03c3"},
             {colors.below, "below mean \u2212 " + k + " \u03c3"}}};
}

/*! \brief The color bar's ticks for a bar of \a length logical units. */
AxisTicks barTicks(const GalleryStyle &style, double length, const CanvasFont &font)
{
    const auto [lo, hi] = style.modernMap.limits.value_or(std::pair(0.0, 1.0));
    return axisTicks(lo, hi, length, false, font);
}

/*! \brief The colors of the modern scale, as the maps take them. */
std::function<Color(double)> scaleColors(const GalleryStyle &style)
{
    const auto [lo, hi] = style.modernMap.limits.value_or(std::pair(0.0, 1.0));
    const ColorScaleMapping mapping{lo, hi, style.modernMap.centre};
    const ColorMap *map =
        style.modernMap.colorMap ? style.modernMap.colorMap : ColorMap::named("viridis");
    if (map->discrete()) {
        wafer colors;
        applyColors(colors, style);
        auto own = std::make_shared<const ColorMap>(ColorMap::classic(colors));
        const ScaleColors scale{own.get(), mapping, style.modernMap.bands};
        return [own, scale](double v) { return scale(v); };
    }
    return ScaleColors{map, mapping, style.modernMap.bands};
}

/*! \brief The mean and sigma of \a data as the modern line gives them, or every statistic. */
std::string modernStatistics(const wafer &data, const GalleryStyle &style)
{
    std::string all = statisticsTitle(data, style.modernMap.unit);
    if (style.statisticsTitle)
        return all;
    // The parts of the statistics line, three spaces apart: N, mean, sigma (and its
    // percentage), range. The cell shows the mean and sigma.
    std::string line;
    std::size_t from = 0;
    while (from <= all.size()) {
        const std::size_t end = std::min(all.find("   ", from), all.size());
        std::string part = all.substr(from, end - from);
        if (part.starts_with("\u03c3 ")) {
            if (const std::size_t percent = part.find(" ("); percent != std::string::npos)
                part.resize(percent);
        }
        if (part.starts_with("mean ") || part.starts_with("\u03c3 "))
            line += (line.empty() ? "" : "   ") + part;
        from = end + 3;
    }
    return line;
}

/*! \brief Writes \a text centred in \a box (logical units), in a smaller font when it is wider
 *         than the box: figures are never cut. */
void drawFittedText(FigureCanvas &canvas, const CanvasRect &box, const std::string &text,
                    CanvasFont font, Color color)
{
    const double width = canvas.textWidth(text, font);
    if (width > box.width && box.width > 0.0)
        font.size = std::max(1.0, font.size * box.width / width);
    canvas.drawText(text, {box.left + box.width / 2.0, box.top + box.height / 2.0}, HAlign::Center,
                    VAlign::Center, font, color);
}

CanvasRect unitsOf(const QRect &rect, double perUnit)
{
    return {rect.left() / perUnit, rect.top() / perUnit, rect.width() / perUnit,
            rect.height() / perUnit};
}

/*! \brief The options of a modern cell map of \a side logical units: no axes, bar or title. */
ModernMapOptions cellMapOptions(const GalleryStyle &style, double side)
{
    ModernMapOptions options = style.modernMap;
    options.showAxes = false;
    options.showColorBar = false;
    options.showTitle = false;
    options.showSites = style.sitesMarked;
    options.sigma = style.sigma;
    options.sigmaRange = style.sigmaRange;
    options.resolution = style.resolution;
    options.fontSize = side / MapEmsAcross * 0.75;
    return options;
}

QImage drawModernGalleryMap(wafer &data, const GalleryStyle &style, QSize size, double ratio)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc(); // drawn as nothing, the map would be missed unseen
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    applyColors(data, style);
    const ModernMapOptions options =
        cellMapOptions(style, std::min(size.width(), size.height()) / ratio);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    drawModernMap(data, canvas, options, {0.0, 0.0, size.width() / ratio, size.height() / ratio});
    return image;
}

} // namespace

QImage drawGalleryMap(wafer &data, const GalleryStyle &style, QSize size, double ratio)
{
    if (size.isEmpty())
        return {}; // a cell too small for a map
    if (style.modern)
        return drawModernGalleryMap(data, style, size, ratio > 0.0 ? ratio : 1.0);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc(); // drawn as nothing, the map would be missed unseen
    applyColors(data, style);
    // The surface as a control's drawing area sets it up.
    PainterSurface surface(&image);
    surface.setBackColor(White);
    surface.setForeColor(Black);
    surface.setFillStyle(FillSolid);
    surface.setScaleMode(ScaleMode::Pixels);
    const MapOptions options{.resolution = style.resolution,
                             .plotStyle = style.sigma ? MapSigmaStyle : MapColoredStyle,
                             .sigmaRange = style.sigma ? style.sigmaRange : 0.0f,
                             .markSites = toFlag(style.sitesMarked),
                             .range = style.range};
    drawMap(data, surface, options, RenderTarget::ownArea());
    surface.flush();
    return image;
}

std::vector<QImage> drawGalleryMaps(std::vector<GalleryEntry *> entries, const GalleryStyle &style,
                                    int side, double ratio)
{
    std::vector<QImage> maps(entries.size());
    parallelFor(entries.size(), [&](std::size_t k) {
        if (entries[k]->data)
            maps[k] = drawGalleryMap(*entries[k]->data, style, QSize(side, side), ratio);
    });
    return maps;
}

std::optional<QPointF> modernMapPosition(const wafer &data, const GalleryStyle &style,
                                         QPointF pixel, int side)
{
    const TextMeasure measure;
    const ModernMapFrame frame = modernMapFrame(data, measure.canvas(), cellMapOptions(style, side),
                                                {0.0, 0.0, double(side), double(side)});
    const MapGeometry &geometry = frame.geometry;
    if (!(geometry.scale > 0.0) || !std::isfinite(geometry.scale))
        return std::nullopt;
    const QPointF mm((pixel.x() - geometry.centre.x) / geometry.scale,
                     (geometry.centre.y - pixel.y()) / geometry.scale);
    if (std::hypot(mm.x(), mm.y()) > data.test_diam / 2.0)
        return std::nullopt;
    return mm;
}

int modernLegendWidth(const GalleryStyle &style, int textHeight, const QPaintDevice *device)
{
    const double perUnit = painterPixelsPerUnit(device);
    const CanvasFont font = modernFont(textHeight, perUnit);
    const double em = fontEm(font);
    const TextMeasure measure;
    double units = 0.0;
    if (style.sigma) {
        double widest = 0.0;
        for (const auto &[color, text] : sigmaKey(style))
            widest = std::max(widest, measure.canvas().textWidth(text, font));
        units = (0.4 + KeyBoxEm + 0.5 + 0.8) * em + widest;
    } else {
        // The ticks of a bar about as long as ten lines: the labels of a longer one are as wide.
        const AxisTicks ticks = barTicks(style, 10.0 * textHeight / perUnit, font);
        units = BarColumnEm * em + widestTickLabel(measure.canvas(), ticks, font);
    }
    return toInt32(std::ceil(units * perUnit));
}

void paintModernLegend(QPainter &painter, const GalleryStyle &style, const QRect &area, int top,
                       int bottom, int textHeight)
{
    PainterCanvas canvas(painter);
    const double perUnit = painterPixelsPerUnit(painter.device());
    const CanvasFont font = modernFont(textHeight, perUnit);
    const double em = fontEm(font);
    const CanvasRect column = unitsOf(area, perUnit);
    const double from = top / perUnit;
    const double to = bottom / perUnit;
    if (style.sigma) {
        double y = from;
        for (const auto &[color, text] : sigmaKey(style)) {
            const CanvasRect box{column.left + 0.4 * em, y, KeyBoxEm * em, KeyBoxEm * em};
            canvas.fillRect(box, {color});
            canvas.strokeRect(box, {ModernInk, std::max(0.6, em / 18.0)});
            canvas.drawText(text, {box.left + box.width + 0.5 * em, y + box.height / 2.0},
                            HAlign::Left, VAlign::Center, font, ModernInk);
            y += 1.8 * em;
        }
        return;
    }
    if (!style.modernMap.limits)
        return; // no wafer to draw
    ColorBarSpec bar;
    bar.rect = {column.left + 0.4 * em, from, 1.1 * em, std::max(0.0, to - from)};
    std::tie(bar.lo, bar.hi) = style.modernMap.limits.value_or(std::pair(0.0, 1.0));
    bar.colorOf = scaleColors(style);
    bar.unit = style.modernMap.unit;
    bar.extendLow = style.extendLow;
    bar.extendHigh = style.extendHigh;
    bar.font = font;
    bar.color = ModernInk;
    drawColorBar(canvas, bar);
}

void paintModernCell(QPainter &painter, const GalleryStyle &style, const GalleryCell &cell,
                     const GalleryEntry &entry, const QImage &map, int textHeight)
{
    const bool drawn = entry.data && !map.isNull();
    if (drawn)
        painter.drawImage(QRectF(cell.map), map);
    PainterCanvas canvas(painter);
    const double perUnit = painterPixelsPerUnit(painter.device());
    const CanvasFont font = modernFont(textHeight, perUnit);
    drawFittedText(canvas, unitsOf(cell.caption, perUnit), entry.caption.toStdString(), font,
                   ModernInk);
    if (drawn) {
        drawFittedText(canvas, unitsOf(cell.statistics, perUnit),
                       modernStatistics(*entry.data, style), font, ModernMuted);
        return;
    }
    const CanvasRect box = unitsOf(cell.map, perUnit);
    canvas.strokeRect(box, {rgb(0xb0, 0xb0, 0xb0), std::max(0.6, fontEm(font) / 18.0)});
    // The reason wraps within the square, in the modern font.
    QFont reasonFont(QStringLiteral("Arial"));
    reasonFont.setPixelSize(std::max(1, textHeight * 4 / 5));
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(reasonFont);
    painter.setPen(ReasonColor);
    const int inset = std::max(2, textHeight / 2);
    painter.drawText(cell.map.adjusted(inset, inset, -inset, -inset),
                     Qt::AlignCenter | Qt::TextWordWrap, entry.reason);
    painter.restore();
}

LegendModel galleryLegend(const GalleryStyle &style)
{
    wafer colors;
    applyColors(colors, style);
    LegendModel legend;
    if (!style.sigma) {
        fillIntervalLegend(legend, colors, style.range);
        return legend;
    }
    colors.scale_sigma(legend, style.sigmaRange);
    for (const std::size_t row : {0U, 2U, 4U})
        legend[row].caption += " \u03c3";
    return legend;
}

QFont galleryFont(QFont base, int textHeight)
{
    // A line of text is about 1.25 times the font's pixel size.
    base.setPixelSize(std::max(1, textHeight * 4 / 5));
    return base;
}

int legendColumnWidth(const LegendModel &legend, const QFont &font, const QPaintDevice *device)
{
    const QFontMetrics metrics(font, device);
    int widest = 0;
    for (const LegendRow &row : legend) {
        if (row.visible)
            widest =
                std::max(widest, metrics.horizontalAdvance(QString::fromStdString(row.caption)));
    }
    const int box = metrics.height();
    return box + box / 2 + widest;
}

void paintGalleryLegend(QPainter &painter, const LegendModel &legend, const QRect &area,
                        int textHeight)
{
    const int box = textHeight;
    int y = area.top();
    for (const LegendRow &row : legend) {
        if (!row.visible)
            continue;
        const QRect boxRect(area.left(), y, box - 1, box - 1);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(redOf(row.color), greenOf(row.color), blueOf(row.color)));
        painter.drawRect(boxRect);
        painter.setPen(CaptionColor);
        painter.drawText(QRect(area.left() + box + box / 2, y, area.width(), box),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(row.caption));
        y += box + box / 2;
    }
    painter.setBrush(Qt::NoBrush);
}

void paintGalleryCell(QPainter &painter, const GalleryCell &cell, const GalleryEntry &entry,
                      const QImage &map)
{
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(CaptionColor);
    painter.drawText(cell.caption, Qt::AlignHCenter | Qt::AlignVCenter,
                     metrics.elidedText(entry.caption, Qt::ElideMiddle, cell.caption.width()));
    if (entry.data && !map.isNull()) {
        if (map.size() == cell.map.size())
            painter.drawImage(cell.map.topLeft(), map);
        else
            painter.drawImage(QRectF(cell.map), map);
        paintFitted(painter, cell.statistics, statisticsText(*entry.data));
        return;
    }
    painter.setPen(QPen(FrameColor, 0));
    painter.drawRect(cell.map.adjusted(0, 0, -1, -1));
    painter.setPen(ReasonColor);
    const int inset = std::max(2, metrics.height() / 2);
    painter.drawText(cell.map.adjusted(inset, inset, -inset, -inset),
                     Qt::AlignCenter | Qt::TextWordWrap, entry.reason);
}

} // namespace quorvel
