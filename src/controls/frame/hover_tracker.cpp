/*
 * Follows the pointer over a map control's plot frame and its direct children and tells what lies
 * under it. An event filter turns each move into a readout text, which goes to the tool tip, if
 * the control shows one, and to readoutChanged when it differs from the last. Leaving the frame
 * clears the readout.
 */
#include "frame/hover_tracker.h"

#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/numeric.h>

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <exception>

namespace quorvel {

HoverTracker::HoverTracker(MapPlotControl &control)
    : QObject(&control)
    , m_control(control)
{
    QWidget &frame = control.plotFrame();
    watch(frame);
    for (QWidget *child : frame.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        watch(*child);
}

HoverTracker::~HoverTracker() = default;

void HoverTracker::watch(QWidget &widget)
{
    // Moves without a button reach only widgets that track the mouse. The control's own
    // filters still get every event: this one only looks.
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
    m_watched.append(&widget);
}

void HoverTracker::stop()
{
    for (const QPointer<QWidget> &widget : std::as_const(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
    if (!m_text.isEmpty() && m_control.showsReadoutTip())
        QToolTip::hideText();
}

bool HoverTracker::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::Leave)
        return false;
    auto &widget = static_cast<QWidget &>(*watched);
    if (type == QEvent::MouseMove) {
        report(widget, static_cast<QMouseEvent *>(event)->position());
    } else if (&widget == &m_control.plotFrame()) {
        // Only the frame's own Leave clears the readout: a pointer moving between it and a child
        // is still inside the plot.
        m_readout.reset();
        show(QString(), widget, QPointF());
    }
    return false;
}

void HoverTracker::report(QWidget &widget, QPointF at)
{
    QString text;
    try {
        // Mapped to the control, since the position is relative to the widget that got the event.
        // An exception from here must not escape into Qt's event delivery.
        m_readout = m_control.readoutAt(widget.mapTo(&m_control, at));
        if (m_readout)
            text = m_readout->text();
    } catch (const std::exception &error) {
        // A readout the control cannot give is shown as such; the event goes on.
        m_readout.reset();
        text = MapPlotControl::tr("no value (%1)").arg(QString::fromUtf8(error.what()));
    }
    show(text, widget, at);
}

void HoverTracker::show(const QString &text, QWidget &widget, QPointF at)
{
    // Done before the comparison below, so the tip follows the pointer even while the text stays
    // the same.
    if (m_control.showsReadoutTip()) {
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(widget.mapToGlobal(at.toPoint()), text, &widget);
    }
    if (text == m_text)
        return;
    // Stored before the signal, so a handler that leads back here with the same text does not emit
    // again.
    m_text = text;
    emit m_control.readoutChanged(m_text);
}

} // namespace quorvel
