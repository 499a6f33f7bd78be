#pragma once

#include <QuorvelPlots/map_plot_control.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace quorvel {

/*!
 * \brief Follows the pointer over the plot frame of a map control and the widgets in it, and
 *        reports the control's readout there: to the control's readoutChanged and, when the
 *        control shows the readout tip, as a tooltip at the pointer.
 *
 * The frame's children (the drawing area, the cached image) take the mouse themselves, so
 * the tracker watches each of them without taking any event. It lives as the control's Qt
 * child and never lets an error out of the event it looks at.
 */
class HoverTracker : public QObject {
    Q_OBJECT
public:
    /*! \brief Tracks the pointer over the plot frame of \a control. */
    explicit HoverTracker(MapPlotControl &control);
    ~HoverTracker() override;

    /*! \brief Stops watching: no event reaches the tracker any more. */
    void stop();

    /*! \brief The readout under the pointer; none off the wafer or off the plot. */
    const std::optional<MapReadout> &readout() const { return m_readout; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget &widget);
    void report(QWidget &widget, QPointF at);
    void show(const QString &text, QWidget &widget, QPointF at);

    MapPlotControl &m_control;
    QList<QPointer<QWidget>> m_watched;
    std::optional<MapReadout> m_readout;
    QString m_text;
};

} // namespace quorvel
