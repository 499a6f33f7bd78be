#include "frame/event_loop_safety.h"

#include "frame/plot_control_private.h"
#include <QuorvelPlots/event_gate.h>

#include <QCoreApplication>
#include <QEvent>

namespace quorvel {

namespace {

/*! \brief The type of the event that runs the work a control postponed. */
QEvent::Type postponedWorkEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

EventLoopSafety::EventLoopSafety(PlotControl &control)
    : m_control(control)
    , m_gate(new EventGate(control))
{
}

std::shared_ptr<HostServices> EventLoopSafety::sharedHost() const
{
    return PlotControlPrivate::get(m_control).host;
}

void EventLoopSafety::redrawPlot()
{
    m_control.redrawPlot();
}

bool EventLoopSafety::mayRunEvents() const
{
    return m_gate->mayRunEvents();
}

bool EventLoopSafety::runPendingEvents()
{
    if (!mayRunEvents())
        return true; // skipped; the drawing goes on
    const QPointer<PlotControl> self(&m_control);
    // A copy: the handlers that run may destroy the control and with it its reference.
    const std::shared_ptr<HostServices> host = sharedHost();
    const EventGate::Pass pass;
    host->processPendingEvents();
    return !self.isNull();
}

bool EventLoopSafety::showMessage(const QString &text, const QString &title, MessageIcon icon)
{
    if (!mayRunEvents()) {
        runLater([this, text, title, icon] { showMessage(text, title, icon); });
        return true;
    }
    const QPointer<PlotControl> self(&m_control);
    const std::shared_ptr<HostServices> host = sharedHost();
    host->messageBox(&m_control, text, title, icon);
    return !self.isNull();
}

void EventLoopSafety::runLater(std::function<void()> work)
{
    m_postponed.push_back(std::move(work));
    // An event of the control's own, not a queued slot: no name in the meta-object for a host
    // or a binding to call.
    if (m_postponed.size() == 1)
        QCoreApplication::postEvent(&m_control, new QEvent(postponedWorkEvent())); // Qt owns it
}

bool EventLoopSafety::isPostponedWork(const QEvent &event)
{
    return event.type() == postponedWorkEvent();
}

void EventLoopSafety::runPostponed()
{
    const QPointer<PlotControl> self(&m_control);
    for (std::function<void()> &work : std::exchange(m_postponed, {})) {
        if (!self)
            return;
        runReported(work);
    }
}

void EventLoopSafety::reportError(const QString &message)
{
    if (!mayRunEvents()) {
        // Not inside a delivery Qt is still making: the host's handlers may do anything.
        runLater([this, message] { reportError(message); });
        return;
    }
    const QPointer<PlotControl> self(&m_control);
    emit m_control.errorOccurred(message);
    if (self)
        showMessage(message, m_control.objectName(), MessageIcon::Error);
}

HourglassPointer::HourglassPointer(PlotControl &control)
    : m_control(&control)
{
    const PlotControlPrivate &d = PlotControlPrivate::get(control);
    d.host->setPointer(control, PointerHourglass, d.mouseIcon);
}

HourglassPointer::~HourglassPointer()
{
    if (!m_control)
        return;
    PlotControlPrivate &d = PlotControlPrivate::get(*m_control);
    d.mousePointer = PointerDefault;
    d.host->setPointer(*m_control, PointerDefault, d.mouseIcon);
}

} // namespace quorvel
