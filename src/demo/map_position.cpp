/*
 * Switches a map's pointer following on for this object's lifetime and forwards the map's readout
 * text as its own signal. Nothing is cached: each position query asks the map again.
 */
#include "demo/map_position.h"

#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_type.h>

namespace quorvel::demo {

MapPositionTracker::MapPositionTracker(PlotControl &control, QObject *parent)
    : QObject(parent)
    , m_map(qobject_cast<MapPlotControl *>(&control))
{
    // The lookup gets just the part after the last "::", so "quorvel::Plot2D" is searched as
    // "Plot2D".
    const QString className = QString::fromLatin1(control.metaObject()->className());
    if (m_map == nullptr || !tracks(className.section(QStringLiteral("::"), -1)))
        throw InvalidArgumentError("the pointer position is shown for the 2D maps only, not for " +
                                   control.objectName().toStdString());
    m_map->setFollowsPointer(true);
    connect(m_map, &MapPlotControl::readoutChanged, this, &MapPositionTracker::positionChanged);
}

MapPositionTracker::~MapPositionTracker()
{
    // The QPointer is null once the map has been destroyed, which may happen before this object
    // goes.
    if (m_map)
        m_map->setFollowsPointer(false);
}

bool MapPositionTracker::tracks(const QString &controlClass)
{
    const PlotType *type = findPlotType(controlClass);
    return type != nullptr && type->isMap;
}

std::optional<QPointF> MapPositionTracker::position() const
{
    if (!m_map)
        return std::nullopt;
    const std::optional<MapReadout> readout = m_map->readoutUnderPointer();
    return readout ? std::optional<QPointF>(readout->position) : std::nullopt;
}

} // namespace quorvel::demo
