#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <optional>

class QWidget;

namespace quorvel {
class MapPlotControl;
class PlotControl;
} // namespace quorvel

namespace quorvel::demo {

/*!
 * \brief Follows the pointer over the plot of a map control (Plot2D, Plot2DS, Plot2DC,
 *        Plot2DN) and tells where on the wafer it is and the value the control's
 *        Interpolation estimates there.
 *
 * The controls raise no MouseMove over the picture of the plot (the drawing area of Plot2DS
 * and Plot2DC and the cached image of every map take the mouse), and MouseMove gives each
 * position in the 1/1440 inch of whichever area raised it. So the tracker watches the plot
 * frame and the widgets in it itself, without taking any event from them, and maps the
 * pointer into the picture the control drew: the drawing area, or the cached image stretched
 * over it. Where the renderer put the wafer follows from the picture's size, the diameters
 * and the resolution, as the control's renderer places it.
 */
class MapPositionTracker : public QObject {
    Q_OBJECT
public:
    /*! \brief Tracks \a control, which must be one of the classes tracks() accepts
     *         (InvalidArgumentError otherwise). */
    MapPositionTracker(PlotControl &control, QObject *parent = nullptr);

    /*! \brief Whether controls of class \a controlClass (e.g. "Plot2D", any case) can be
     *         tracked. */
    static bool tracks(const QString &controlClass);

    /*! \brief The wafer position in mm of the last report; none when the pointer was off the
     *         wafer. */
    std::optional<QPointF> position() const { return m_position; }

    /*!
     * \brief The wafer position in mm shown at \a framePoint (pixels in the plot frame's
     *        coordinates); none outside the picture, beyond the test disc, or while the
     *        control shows no finished plot.
     */
    std::optional<QPointF> waferPositionAt(QPointF framePoint) const;

signals:
    /*! \brief "x 12.3 mm, y -4.5 mm: 89.63" for a position on the wafer; empty off it. */
    void positionChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /*! \brief Where the renderer put the wafer centre, in picture pixels, and its pixels per
     *         mm. */
    struct Placement {
        QPointF centre;
        double scale = 0;
    };

    void watch(QWidget &widget);
    void report(std::optional<QPointF> position);
    Placement placementFor(QSizeF picture) const;
    QString textFor(QPointF position) const;

    QPointer<PlotControl> m_control;
    MapPlotControl *m_map = nullptr; // the same control
    std::optional<QPointF> m_position;
    QString m_text;
};

} // namespace quorvel::demo
