#include "demo/plot_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace quorvel::demo {

namespace {

// Every picture is drawn on a 64 × 64 grid and scaled to the size asked for.
constexpr double Grid = 64;
constexpr QPointF Centre(32, 32);
constexpr double DiscRadius = 27;

constexpr QRgb Outline = qRgb(0x30, 0x30, 0x30);
constexpr QRgb PanelGround = qRgb(0xFA, 0xFA, 0xFA);
constexpr QRgb SigmaWithin = qRgb(0x2E, 0xB8, 0x4B);
constexpr QRgb SigmaAbove = qRgb(0xE0, 0x3A, 0x2F);
constexpr QRgb SigmaBelow = qRgb(0x2F, 0x5F, 0xD8);

/*! \brief A measured surface over the wafer, 0 .. 1: a dome tilted towards the right, at
 *         (x, y) in the unit disc. */
double field(double x, double y)
{
    const double dome = std::exp(-2.2 * (x * x + y * y));
    return std::clamp(0.12 + 0.7 * dome + 0.18 * (x + 1.0) / 2.0, 0.0, 1.0);
}

/*! \brief The color scale of the maps, blue (0) over cyan, green and yellow to red (1). */
QColor rampColor(double t)
{
    static constexpr std::array<QRgb, 5> stops{qRgb(0x2F, 0x5F, 0xD8), qRgb(0x2C, 0xB5, 0xD6),
                                               qRgb(0x3C, 0xB8, 0x4A), qRgb(0xF2, 0xD0, 0x2E),
                                               qRgb(0xE0, 0x3A, 0x2F)};
    const double scaled = std::clamp(t, 0.0, 1.0) * (stops.size() - 1);
    const auto low = static_cast<std::size_t>(std::min(std::floor(scaled), 3.0));
    const double f = scaled - static_cast<double>(low);
    const QColor a(stops.at(low));
    const QColor b(stops.at(low + 1));
    return QColor::fromRgbF(static_cast<float>(a.redF() + f * (b.redF() - a.redF())),
                            static_cast<float>(a.greenF() + f * (b.greenF() - a.greenF())),
                            static_cast<float>(a.blueF() + f * (b.blueF() - a.blueF())));
}

/*! \brief Sigma classes of a value of the field: within, above or below a band round its
 *         middle. */
QColor sigmaColor(double t)
{
    if (t > 0.7)
        return QColor(SigmaAbove);
    if (t < 0.3)
        return QColor(SigmaBelow);
    return QColor(SigmaWithin);
}

/*! \brief The wafer outline with the notch at the bottom. */
QPainterPath waferPath()
{
    QPainterPath disc;
    disc.addEllipse(Centre, DiscRadius, DiscRadius);
    QPainterPath notch;
    notch.addEllipse(QPointF(Centre.x(), Centre.y() + DiscRadius), 2.5, 2.5);
    return disc.subtracted(notch);
}

/*! \brief A wafer filled cell by cell with the color \a colorOf gives the field there. */
void drawCellMap(QPainter &painter, const std::function<QColor(double)> &colorOf)
{
    const QPainterPath wafer = waferPath();
    painter.save();
    painter.setClipPath(wafer);
    constexpr int Cells = 11;
    const double cell = 2 * DiscRadius / Cells;
    for (int i = 0; i < Cells; ++i) {
        for (int j = 0; j < Cells; ++j) {
            const double x = -1.0 + (i + 0.5) * 2.0 / Cells;
            const double y = -1.0 + (j + 0.5) * 2.0 / Cells;
            const QRectF r(Centre.x() - DiscRadius + i * cell, Centre.y() - DiscRadius + j * cell,
                           cell + 0.4, cell + 0.4);
            painter.fillRect(r, colorOf(field(x, -y)));
        }
    }
    painter.restore();
    painter.setPen(QPen(QColor(Outline), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wafer);
}

/*! \brief A rounded white panel with a frame, the ground of the diagrams. */
void drawPanel(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.2));
    painter.setBrush(QColor(PanelGround));
    painter.drawRoundedRect(QRectF(3, 5, 58, 54), 4, 4);
}

void drawAxes(QPainter &painter)
{
    painter.setPen(QPen(QColor(Outline), 1.6));
    painter.drawLine(QPointF(10, 11), QPointF(10, 52));
    painter.drawLine(QPointF(10, 52), QPointF(56, 52));
}

void drawLineScan(QPainter &painter)
{
    drawPanel(painter);
    painter.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 1.0));
    for (const double y : {20.0, 30.0, 40.0})
        painter.drawLine(QPointF(11, y), QPointF(56, y));
    drawAxes(painter);
    // The field along the diameter, from one edge of the wafer to the other.
    QPolygonF profile;
    constexpr int Steps = 40;
    for (int k = 0; k <= Steps; ++k) {
        const double x = -1.0 + 2.0 * k / Steps;
        const double wave = 0.06 * std::sin(x * 9.0);
        profile << QPointF(13 + 41.0 * k / Steps, 48 - 34 * (field(x, 0.0) + wave));
    }
    painter.setPen(QPen(QColor(0x1F, 0x4E, 0xC8), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(profile);
    // The small cross marking the left end of the section.
    painter.setPen(QPen(QColor(SigmaAbove), 1.6));
    const QPointF start = profile.first();
    painter.drawLine(start + QPointF(-2.5, -2.5), start + QPointF(2.5, 2.5));
    painter.drawLine(start + QPointF(-2.5, 2.5), start + QPointF(2.5, -2.5));
}

void drawHistogram(QPainter &painter)
{
    drawPanel(painter);
    drawAxes(painter);
    static const std::array<double, 7> counts{0.14, 0.36, 0.68, 0.92, 0.7, 0.4, 0.16};
    const double barWidth = 6.0;
    painter.setPen(QPen(QColor(0x1C, 0x3F, 0x8C), 0.9));
    painter.setBrush(QColor(0x5B, 0x8D, 0xE8));
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const double left = 12.0 + static_cast<double>(k) * barWidth;
        const double height = 38.0 * counts.at(k);
        painter.drawRect(QRectF(left, 52 - height, barWidth, height));
    }
    // The gaussian of the same mean and deviation over the bars.
    QPolygonF bell;
    for (int k = 0; k <= 40; ++k) {
        const double x = 12.0 + 46.0 * k / 40.0;
        const double u = (x - 33.0) / 8.5;
        bell << QPointF(x, 52 - 37.5 * std::exp(-0.5 * u * u));
    }
    painter.setPen(QPen(QColor(SigmaAbove), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(bell);
}

void drawColoredMap(QPainter &painter)
{
    drawCellMap(painter, rampColor);
}

void drawContour(QPainter &painter)
{
    const QPainterPath wafer = waferPath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(wafer);
    painter.save();
    painter.setClipPath(wafer);
    painter.setBrush(Qt::NoBrush);
    // Lines of equal value round the tilted dome: higher ones red, the mean green and thick,
    // lower ones blue.
    struct Level {
        double radius;
        QRgb color;
        double width;
    };
    const std::array<Level, 6> levels{{{5, SigmaAbove, 1.5},
                                       {10, SigmaAbove, 1.5},
                                       {15.5, SigmaWithin, 2.8},
                                       {21, SigmaBelow, 1.5},
                                       {26, SigmaBelow, 1.5},
                                       {31, SigmaBelow, 1.5}}};
    for (const Level &level : levels) {
        painter.setPen(QPen(QColor(level.color), level.width));
        const QPointF centre = Centre + QPointF(3.0 - level.radius * 0.08, -1.5);
        painter.drawEllipse(centre, level.radius, level.radius * 0.86);
    }
    painter.restore();
    painter.setPen(QPen(QColor(Outline), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wafer);
}

/*! \brief A point of the 3D views: (u, v) on the ground square 0 .. 1, at height h. */
QPointF projected(double u, double v, double h)
{
    return {32 + (u - v) * 27, 38 + (u + v - 1) * 13.5 - h * 24};
}

/*! \brief The field as a mesh over the ground square, each facet in the color \a colorOf
 *         gives its mean height; drawn from the back to the front. */
void drawMesh(QPainter &painter, const std::function<QColor(double)> &colorOf)
{
    constexpr int Cells = 8;
    const auto height = [](int i, int j) {
        return field(2.0 * i / Cells - 1.0, 2.0 * j / Cells - 1.0);
    };
    // The ground under the mesh.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawPolygon(
        QPolygonF{projected(0, 0, 0), projected(1, 0, 0), projected(1, 1, 0), projected(0, 1, 0)});
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20, 0x90), 0.5));
    for (int diagonal = 0; diagonal <= 2 * (Cells - 1); ++diagonal) {
        for (int i = 0; i < Cells; ++i) {
            const int j = diagonal - i;
            if (j < 0 || j >= Cells)
                continue;
            const double u0 = static_cast<double>(i) / Cells;
            const double u1 = static_cast<double>(i + 1) / Cells;
            const double v0 = static_cast<double>(j) / Cells;
            const double v1 = static_cast<double>(j + 1) / Cells;
            const double h00 = height(i, j), h10 = height(i + 1, j);
            const double h11 = height(i + 1, j + 1), h01 = height(i, j + 1);
            painter.setBrush(colorOf((h00 + h10 + h11 + h01) / 4.0));
            painter.drawPolygon(QPolygonF{projected(u0, v0, h00), projected(u1, v0, h10),
                                          projected(u1, v1, h11), projected(u0, v1, h01)});
        }
    }
}

void drawRelief(QPainter &painter)
{
    drawMesh(painter, rampColor);
}

void drawSigmaMap(QPainter &painter)
{
    drawCellMap(painter, sigmaColor);
}

void drawSigmaRelief(QPainter &painter)
{
    drawMesh(painter, sigmaColor);
}

void drawValueMap(QPainter &painter)
{
    const QPainterPath wafer = waferPath();
    painter.setPen(QPen(QColor(Outline), 1.6));
    painter.setBrush(Qt::white);
    painter.drawPath(wafer);
    // The sites on their rings, each a small square in its value's color.
    painter.setPen(Qt::NoPen);
    constexpr std::array<int, 3> RingSites{1, 8, 12};
    for (std::size_t ring = 0; ring < RingSites.size(); ++ring) {
        const double radius = 10.5 * static_cast<double>(ring);
        for (int k = 0; k < RingSites.at(ring); ++k) {
            const double angle = 2 * std::numbers::pi * k / RingSites.at(ring) + 0.3 * ring;
            const double x = radius * std::cos(angle);
            const double y = radius * std::sin(angle);
            painter.setBrush(rampColor(field(x / DiscRadius, -y / DiscRadius)));
            painter.drawRect(QRectF(Centre.x() + x - 3.2, Centre.y() + y - 2.4, 6.4, 4.8));
        }
    }
}

void drawBars(QPainter &painter)
{
    constexpr int Cells = 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawPolygon(
        QPolygonF{projected(0, 0, 0), projected(1, 0, 0), projected(1, 1, 0), projected(0, 1, 0)});
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20, 0xA0), 0.6));
    for (int diagonal = 0; diagonal <= 2 * (Cells - 1); ++diagonal) {
        for (int i = 0; i < Cells; ++i) {
            const int j = diagonal - i;
            if (j < 0 || j >= Cells)
                continue;
            const double u0 = (i + 0.18) / Cells, u1 = (i + 0.82) / Cells;
            const double v0 = (j + 0.18) / Cells, v1 = (j + 0.82) / Cells;
            const double value =
                field(2.0 * (i + 0.5) / Cells - 1.0, 2.0 * (j + 0.5) / Cells - 1.0);
            const double h = 0.15 + 0.95 * value;
            const QColor color = rampColor(value);
            painter.setBrush(color.darker(135)); // the face towards the lower left
            painter.drawPolygon(QPolygonF{projected(u0, v1, 0), projected(u1, v1, 0),
                                          projected(u1, v1, h), projected(u0, v1, h)});
            painter.setBrush(color.darker(115)); // the face towards the lower right
            painter.drawPolygon(QPolygonF{projected(u1, v0, 0), projected(u1, v1, 0),
                                          projected(u1, v1, h), projected(u1, v0, h)});
            painter.setBrush(color.lighter(115)); // the top
            painter.drawPolygon(QPolygonF{projected(u0, v0, h), projected(u1, v0, h),
                                          projected(u1, v1, h), projected(u0, v1, h)});
        }
    }
}

using IconPainter = void (*)(QPainter &);

constexpr std::array<IconPainter, PlotIconCount> IconPainters{
    drawLineScan, drawHistogram,   drawColoredMap, drawContour, drawRelief,
    drawSigmaMap, drawSigmaRelief, drawValueMap,   drawBars};

QPixmap paintIcon(IconPainter paint, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Grid, size / Grid);
    paint(painter);
    return pixmap;
}

} // namespace

QPixmap plotIcon(int tab, int size)
{
    if (tab < 0 || tab >= PlotIconCount || size < 1)
        return {};
    return paintIcon(IconPainters.at(static_cast<std::size_t>(tab)), size);
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(paintIcon(drawColoredMap, size));
    return icon;
}

} // namespace quorvel::demo
