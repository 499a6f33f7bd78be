#include "demo/map_position.h"

#include "render2d/map_raster.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/plot2ds.h>

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace quorvel::demo {

namespace {

/*! \brief The span in mm of the raster a map with \a resolution draws over \a pixels device
 *         pixels. */
double rasterSpan(double testDiameter, double resolution, double pixels)
{
    // 0 is the control's default, which it sets to 5 before every drawing.
    return fitVisibleMapRaster(testDiameter, resolution == 0 ? 5.0 : resolution, pixels).span();
}

/*! \brief A coordinate in mm with one decimal, without a sign on zero. */
QString millimetres(double v)
{
    const double rounded = roundHalfEven(v * 10.0) / 10.0;
    return QString::fromStdString(formatNumber(rounded == 0 ? 0.0 : rounded, "0.0"));
}

bool isMapControl(const PlotControl &control)
{
    return qobject_cast<const Plot2D *>(&control) != nullptr ||
           qobject_cast<const Plot2DS *>(&control) != nullptr ||
           qobject_cast<const Plot2DC *>(&control) != nullptr ||
           qobject_cast<const Plot2DN *>(&control) != nullptr;
}

} // namespace

MapPositionTracker::MapPositionTracker(PlotControl &control, QObject *parent)
    : QObject(parent)
    , m_control(&control)
    , m_map(qobject_cast<MapPlotControl *>(&control))
{
    if (m_map == nullptr || !isMapControl(control))
        throw InvalidArgumentError("the pointer position is shown for the 2D maps only, not for " +
                                   control.objectName().toStdString());
    QWidget &frame = control.plotFrame();
    watch(frame);
    for (QWidget *child : frame.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        watch(*child);
}

bool MapPositionTracker::tracks(const QString &controlClass)
{
    return QStringList{"Plot2D", "Plot2DS", "Plot2DC", "Plot2DN"}.contains(controlClass,
                                                                           Qt::CaseInsensitive);
}

void MapPositionTracker::watch(QWidget &widget)
{
    // Moves without a button reach only widgets that track the mouse. The control's own
    // filters still get every event: this one only looks.
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
}

bool MapPositionTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Only moves and leaving matter; other events also arrive while the control is being
    // destroyed, when it must not be touched.
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseMove && type != QEvent::Leave) || m_control == nullptr)
        return false;
    QWidget &frame = m_control->plotFrame();
    if (type == QEvent::MouseMove) {
        const auto *widget = static_cast<QWidget *>(watched);
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        report(waferPositionAt(widget == &frame ? at : widget->mapTo(&frame, at)));
    } else if (watched == &frame) {
        report(std::nullopt);
    }
    return false;
}

std::optional<QPointF> MapPositionTracker::waferPositionAt(QPointF framePoint) const
{
    if (m_control == nullptr || m_control->data().GetNop() < 1.0f ||
        !(m_control->isPlotValid() || m_map->isCachedImageShown()))
        return std::nullopt;
    const QRectF area = m_control->drawingArea().geometry();
    // Pixels of the picture the renderer drew, measured from their centres.
    QPointF pixel;
    QSizeF picture;
    if (m_map->isCachedImageShown()) {
        // The cached image is stretched into the area within a border of one pixel.
        const QRectF inner = area.adjusted(1, 1, -1, -1);
        const QImage image = m_map->cachedImage();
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
    const Placement placement = placementFor(picture);
    if (!(placement.scale > 0) || !std::isfinite(placement.scale))
        return std::nullopt;
    const QPointF mm((pixel.x() - placement.centre.x()) / placement.scale,
                     (placement.centre.y() - pixel.y()) / placement.scale);
    if (std::hypot(mm.x(), mm.y()) > m_control->TestDiameter() / 2.0)
        return std::nullopt;
    return mm;
}

MapPositionTracker::Placement MapPositionTracker::placementFor(QSizeF picture) const
{
    const double w = picture.width();
    const double h = picture.height();
    const double testDiameter = m_control->TestDiameter();
    Placement placement;
    if (qobject_cast<const Plot2DC *>(m_map) != nullptr) {
        // The contour plot draws the wafer disc 5 pixels inside the picture's shorter side,
        // about the centre pixel.
        const double side = h > w ? w : h;
        const double radius = roundHalfEven(std::max(side / 2.0 - 5.0, 0.0));
        placement.scale = radius / (m_control->WaferDiameter() / 2.0);
        placement.centre = QPointF(roundHalfEven(w / 2.0), roundHalfEven(h / 2.0));
        return placement;
    }
    // The maps keep 3 pixels free on each side.
    const double pixels = std::min(w, h) - 6.0;
    double span = testDiameter; // the value plot fits the test disc
    if (const auto *plot = qobject_cast<const Plot2D *>(m_map))
        span = rasterSpan(testDiameter, plot->Resolution(), pixels);
    else if (const auto *sigma = qobject_cast<const Plot2DS *>(m_map))
        span = rasterSpan(testDiameter, sigma->Resolution(), pixels);
    placement.scale = std::min((w - 6.0) / span, (h - 6.0) / span);
    placement.centre = QPointF(w / 2.0, h / 2.0);
    return placement;
}

QString MapPositionTracker::textFor(QPointF position) const
{
    const QString where = QStringLiteral("x %1 mm, y %2 mm")
                              .arg(millimetres(position.x()), millimetres(position.y()));
    try {
        const float value = m_control->Interpolation(QVariant(toSingle(position.x())),
                                                     QVariant(toSingle(position.y())));
        return where + QStringLiteral(": ") + QString::fromStdString(FormatLbl(value));
    } catch (const QuorvelError &error) {
        return where + QStringLiteral(": no value (") + QString::fromUtf8(error.what()) +
               QLatin1Char(')');
    }
}

void MapPositionTracker::report(std::optional<QPointF> position)
{
    m_position = position;
    QString text = position ? textFor(*position) : QString();
    if (text == m_text)
        return;
    m_text = std::move(text);
    emit positionChanged(m_text);
}

} // namespace quorvel::demo
