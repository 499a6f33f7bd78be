#include <QuorvelPlots/event_gate.h>

#include <QEvent>
#include <QWidget>

namespace quorvel {

namespace {

// Passes of pending events running on this thread. Events are dispatched per thread, so this
// is the one piece of per-thread state the controls share: a pass started by any control
// while another's runs would nest one event dispatch inside the other.
thread_local int passesRunning = 0;

} // namespace

EventGate::EventGate(QWidget &control)
    : QObject(&control)
    , m_control(control)
{
    control.installEventFilter(this);
    watchAncestors();
}

EventGate::~EventGate() = default;

bool EventGate::isGuardedDelivery(int type)
{
    switch (static_cast<QEvent::Type>(type)) {
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::Hide:
    case QEvent::HideToParent:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::PolishRequest:
        return true;
    default:
        return false;
    }
}

bool EventGate::mayRunEvents() const
{
    if (m_controlDeliveries > 0 || m_ancestorBusy || passesRunning > 0)
        return false;
    // Qt marks a widget while it is painted; this is exact where the filter has to guess.
    for (const QWidget *w = &m_control; w != nullptr; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_WState_InPaintEvent))
            return false;
    return true;
}

void EventGate::watchAncestors()
{
    for (const QPointer<QWidget> &ancestor : m_ancestors)
        if (ancestor)
            ancestor->removeEventFilter(this);
    m_ancestors.clear();
    for (QWidget *w = m_control.parentWidget(); w != nullptr; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_ancestors.emplace_back(w);
    }
}

void EventGate::markAncestorBusy()
{
    m_ancestorBusy = true;
    if (m_clearQueued)
        return;
    m_clearQueued = true;
    // Comes back from the event loop only after the delivery under way has returned.
    QMetaObject::invokeMethod(this, "clearAncestorBusy", Qt::QueuedConnection);
}

void EventGate::clearAncestorBusy()
{
    m_ancestorBusy = false;
    m_clearQueued = false;
}

bool EventGate::eventFilter(QObject *watched, QEvent *event)
{
    // A new parent of the control or of any ancestor changes the chain to watch.
    if (event->type() == QEvent::ParentChange)
        watchAncestors();
    else if (watched != &m_control && isGuardedDelivery(event->type()) &&
             event->type() != QEvent::Paint && event->type() != QEvent::UpdateRequest)
        markAncestorBusy(); // paints are seen exactly by mayRunEvents
    return false;
}

EventGate::ControlDelivery::ControlDelivery(EventGate &gate)
    : m_gate(&gate)
{
    ++gate.m_controlDeliveries;
}

EventGate::ControlDelivery::~ControlDelivery()
{
    if (m_gate)
        --m_gate->m_controlDeliveries;
}

EventGate::Pass::Pass()
{
    ++passesRunning;
}

EventGate::Pass::~Pass()
{
    --passesRunning;
}

} // namespace quorvel
