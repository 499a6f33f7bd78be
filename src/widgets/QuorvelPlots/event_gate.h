#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QObject>
#include <QPointer>

#include <vector>

class QEvent;
class QWidget;

/*!
 * \file event_gate.h
 * \brief EventGate, which tells a control when it may let the application's events run.
 */

namespace quorvel {

/*!
 * \brief Decides whether a control may let the application's events run now: its one pass
 *        of pending events while drawing, and the modal windows it opens.
 *
 * Running events from inside Qt's delivery of a show, hide, resize, move, layout, polish or
 * paint event is unsafe: handlers that run then can delete or rearrange the very widgets Qt
 * is still walking. The gate watches those deliveries to the control (through
 * ControlDelivery, which the control's event() holds) and to each of its ancestors, and it
 * knows whether a pass of pending events is already running on this thread, so that passes
 * never nest.
 *
 * Paints are read from the attribute Qt sets on a widget while painting it. The other
 * deliveries to ancestors are seen by an event filter that follows reparenting; a filter sees
 * a delivery start but not its end, so an ancestor counts as busy from that start until a
 * call queued at that moment comes back from the event loop, which can only happen once the
 * delivery has returned. In between, the gate errs on the side of "not now", which only ever
 * skips a pass or postpones a window.
 */
class QUORVEL_EXPORT EventGate : public QObject {
    Q_OBJECT

public:
    /*! \brief A gate for \a control; a child of it. */
    explicit EventGate(QWidget &control);
    ~EventGate() override;

    /*! \brief Whether events may run now: no guarded delivery to the control or an ancestor
     *         is under way and no pass of pending events runs. */
    bool mayRunEvents() const;

    /*! \brief Whether the event type is one during which no events may run. */
    static bool isGuardedDelivery(int type);

    /*!
     * \brief Marks the delivery of a guarded event to the control itself while it lives.
     *
     * Held on the stack of the control's event(); the gate is held weakly, since a delivery
     * can outlive nothing of the control but the stack frame itself.
     */
    class ControlDelivery {
    public:
        /*! \brief Marks a guarded delivery to the control of \a gate. */
        explicit ControlDelivery(EventGate &gate);
        /*! \brief The delivery is over, unless the gate is gone. */
        ~ControlDelivery();
        /*! \brief Not copyable: one object marks one delivery. */
        ControlDelivery(const ControlDelivery &) = delete;
        /*! \brief Not copyable. */
        ControlDelivery &operator=(const ControlDelivery &) = delete;

    private:
        QPointer<EventGate> m_gate;
    };

    /*! \brief Marks a pass of pending events on this thread while it lives. */
    class Pass {
    public:
        /*! \brief A pass begins. */
        Pass();
        /*! \brief The pass is over. */
        ~Pass();
        /*! \brief Not copyable: one object marks one pass. */
        Pass(const Pass &) = delete;
        /*! \brief Not copyable. */
        Pass &operator=(const Pass &) = delete;
    };

protected:
    /*! \brief Sees the guarded deliveries to the ancestors and follows reparenting; lets
     *         every event through. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void clearAncestorBusy();

private:
    void watchAncestors();
    void markAncestorBusy();

    QWidget &m_control;
    std::vector<QPointer<QWidget>> m_ancestors; // watched through the event filter
    int m_controlDeliveries = 0;
    bool m_ancestorBusy = false;
    bool m_clearQueued = false;
};

} // namespace quorvel
