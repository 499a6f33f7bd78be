#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <optional>

namespace quorvel {
class MapPlotControl;
class PlotControl;
} // namespace quorvel

namespace quorvel::demo {

/*!
 * \brief The status bar's view of the pointer over a 2D map (Plot2D, Plot2DS, Plot2DC,
 *        Plot2DN): the control follows the pointer itself (MapPlotControl::followsPointer),
 *        and this passes its readout on.
 */
class MapPositionTracker : public QObject {
    Q_OBJECT
public:
    /*! \brief Makes \a control follow the pointer; it must be one of the classes tracks()
     *         accepts (InvalidArgumentError otherwise). */
    MapPositionTracker(PlotControl &control, QObject *parent = nullptr);
    ~MapPositionTracker() override;

    /*! \brief Whether controls of class \a controlClass (e.g. "Plot2D", any case) can be
     *         tracked. */
    static bool tracks(const QString &controlClass);

    /*! \brief The wafer position in mm under the pointer; none when the pointer is off the
     *         wafer. */
    std::optional<QPointF> position() const;

signals:
    /*! \brief "x 12.3 mm, y -4.5 mm: 89.63" for a position on the wafer; empty off it. */
    void positionChanged(const QString &text);

private:
    QPointer<MapPlotControl> m_map;
};

} // namespace quorvel::demo
