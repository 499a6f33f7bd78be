#include "gallery/gallery_drawing.h"

#include "gallery/gallery_entry.h"
#include "model/parallel.h"
#include "render2d/map_drawing.h"
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <new>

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

} // namespace

QImage drawGalleryMap(wafer &data, const GalleryStyle &style, QSize size)
{
    if (size.isEmpty())
        return {}; // a cell too small for a map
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
                                    int side)
{
    std::vector<QImage> maps(entries.size());
    parallelFor(entries.size(), [&](std::size_t k) {
        if (entries[k]->data)
            maps[k] = drawGalleryMap(*entries[k]->data, style, QSize(side, side));
    });
    return maps;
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
