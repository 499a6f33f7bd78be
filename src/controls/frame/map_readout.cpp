#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>

#include "frame/hover_tracker.h"
#include "frame/modern_style.h"
#include "frame/stretch_image.h"
#include "modern/modern_map.h"
#include "render2d/map_raster.h"
#include "surface/picture_area.h"

#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

/*! \brief A coordinate in mm with one decimal, without a sign on zero. */
QString millimetres(double v)
{
    const double rounded = roundHalfEven(v * 10.0) / 10.0;
    return QString::fromStdString(formatNumber(rounded == 0 ? 0.0 : rounded, "0.0"));
}

} // namespace

QString MapReadout::text() const
{
    return MapPlotControl::tr("x %1 mm, y %2 mm: %3")
        .arg(millimetres(position.x()), millimetres(position.y()),
             QString::fromStdString(FormatLbl(value)));
}

std::optional<MapReadout> MapPlotControl::readoutAt(QPointF point) const
{
    const std::optional<QPointF> position = waferPositionAt(plotFrame().mapFrom(this, point));
    if (!position)
        return std::nullopt;
    const float value =
        Interpolation(QVariant(toSingle(position->x())), QVariant(toSingle(position->y())));
    return MapReadout{*position, value};
}

std::optional<QPointF> MapPlotControl::waferPositionAt(QPointF framePoint) const
{
    if (data().GetNop() < 1.0f || !(isPlotValid() || isCachedImageShown()))
        return std::nullopt;
    const QRectF area = drawingArea().geometry();
    // Pixels of the picture the renderer drew, measured from their centres.
    QPointF pixel;
    QSizeF picture;
    if (isCachedImageShown()) {
        // The cached image is stretched into the area within a border of one pixel.
        const QRectF inner = area.adjusted(1, 1, -1, -1);
        const QImage image = cachedImage();
        if (image.isNull() || inner.isEmpty())
            return std::nullopt;
        const QPointF within = framePoint + QPointF(0.5, 0.5) - inner.topLeft();
        if (!QRectF(QPointF(0, 0), inner.size()).contains(within))
            return std::nullopt;
        picture = image.size();
        pixel = QPointF(within.x() * picture.width() / inner.width() - 0.5,
                        within.y() * picture.height() / inner.height() - 0.5);
    } else {
        pixel = framePoint - area.topLeft();
        picture = area.size();
        if (!QRectF(QPointF(0, 0), picture).contains(pixel + QPointF(0.5, 0.5)))
            return std::nullopt;
    }
    std::optional<MapPlacement> placement = mapPlacement(picture);
    if (placement && figureStyle() == FigureStyle::Modern)
        placement = modernPlacement(picture);
    if (!placement || !(placement->scale > 0) || !std::isfinite(placement->scale))
        return std::nullopt;
    const QPointF mm((pixel.x() - placement->centre.x()) / placement->scale,
                     (placement->centre.y() - pixel.y()) / placement->scale);
    if (std::hypot(mm.x(), mm.y()) > TestDiameter() / 2.0)
        return std::nullopt;
    return mm;
}

std::optional<MapPlotControl::MapPlacement> MapPlotControl::modernPlacement(QSizeF picture) const
{
    // The modern 2D figures place the wafer in the frame of the modern map, laid out over
    // the whole drawing area with the control's modern settings.
    const FigureCanvas *canvas = drawingArea().surface().figureCanvas();
    if (canvas == nullptr)
        return std::nullopt;
    const CanvasSize size = canvas->size();
    if (!(size.width > 0.0) || !(size.height > 0.0))
        return std::nullopt;
    ModernMapOptions options;
    try {
        options = modernMapOptions(modernStyle());
    } catch (const InvalidArgumentError &) {
        return std::nullopt; // color limits that do not fit the data: nothing was drawn
    }
    const MapGeometry geometry =
        modernMapFrame(data(), *canvas, options, {0.0, 0.0, size.width, size.height}).geometry;
    // Canvas units to picture pixels, measured from their centres.
    const double k = picture.width() / size.width;
    return MapPlacement{QPointF(geometry.centre.x * k - 0.5,
                                geometry.centre.y * picture.height() / size.height - 0.5),
                        geometry.scale * k};
}

MapPlotControl::MapPlacement MapPlotControl::centredPlacement(QSizeF picture, double span)
{
    const double w = picture.width();
    const double h = picture.height();
    return {QPointF(w / 2.0, h / 2.0), std::min((w - 6.0) / span, (h - 6.0) / span)};
}

double MapPlotControl::rasterSpan(QSizeF picture, float resolution) const
{
    const double pixels = std::min(picture.width(), picture.height()) - 6.0;
    // 0 is the control's default, which it sets to 5 before every drawing.
    return fitVisibleMapRaster(TestDiameter(), resolution == 0.0f ? 5.0 : resolution, pixels)
        .span();
}

bool MapPlotControl::followsPointer() const
{
    return m_hover != nullptr;
}

std::optional<MapReadout> MapPlotControl::readoutUnderPointer() const
{
    return m_hover != nullptr ? m_hover->readout() : std::nullopt;
}

void MapPlotControl::setFollowsPointer(bool on)
{
    if (on && m_hover == nullptr) {
        m_hover = new HoverTracker(*this); // a Qt child of the control
    } else if (!on && m_hover != nullptr) {
        // It may be reporting right now (a slot of readoutChanged turned it off): it stops
        // looking at once and goes from the event loop.
        m_hover->stop();
        m_readoutTip = false;
        m_hover->deleteLater();
        m_hover = nullptr;
    }
}

void MapPlotControl::setShowsReadoutTip(bool on)
{
    if (!on && m_readoutTip)
        QToolTip::hideText();
    m_readoutTip = on;
    if (on)
        setFollowsPointer(true);
}

} // namespace quorvel
