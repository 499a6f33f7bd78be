#pragma once

#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/plot_control.h>

#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

namespace quorvel {

class EventGate;

/*!
 * \brief How a control lives in its host's event loop: work postponed to the loop, errors of
 *        code that Qt runs reported instead of let out, messages, the one pass of pending
 *        events of the draw routine and the options dialogs.
 *
 * Nothing here runs the host's events where that is unsafe (see EventGate): work that would
 * do so is postponed instead. The control owns it; after any call that may run the host's
 * events, a control destroyed meanwhile (and this object with it) is not touched again.
 */
class EventLoopSafety {
public:
    /*! \brief The safety of \a control; makes its event gate, a Qt child of the control. */
    explicit EventLoopSafety(PlotControl &control);
    EventLoopSafety(const EventLoopSafety &) = delete;
    EventLoopSafety &operator=(const EventLoopSafety &) = delete;

    /*! \brief The gate the control's event() marks its guarded deliveries on. */
    EventGate &gate() const { return *m_gate; }
    /*! \brief Whether the host's events may run now (see EventGate). */
    bool mayRunEvents() const;
    /*!
     * \brief The draw routine's one pass of the host's pending events, skipped where it
     *        cannot run safely. False when the control was destroyed meanwhile: the caller
     *        then returns at once and touches nothing of it.
     */
    [[nodiscard]] bool runPendingEvents();
    /*!
     * \brief Shows a message in the host's message box, or from the event loop where no
     *        modal window may open now. False when the control was destroyed while the box
     *        was open.
     */
    bool showMessage(const QString &text, const QString &title, MessageIcon icon);
    /*! \brief Reports an error of code Qt runs: errorOccurred and the host's message box. */
    void reportError(const QString &message);
    /*! \brief Runs \a work for Qt (an event, a slot, a queued call): the library's errors
     *         are reported and go no further. */
    template <typename Work> void runReported(Work &&work);
    /*! \brief Runs \a work from the event loop, reported, in the order postponed, unless
     *         the control is gone by then. */
    void runLater(std::function<void()> work);
    /*! \brief Whether \a event is the one runLater posts. Reads no state: the control asks
     *         before its state exists, for the events its construction sends. */
    static bool isPostponedWork(const QEvent &event);
    /*! \brief Runs the work postponed so far, in order, while the control lives. */
    void runPostponed();
    /*!
     * \brief The options-dialog pattern: creates a \a Dialog (a child of the control),
     *        lets \a fill hand it the current options and shows it modally; when the user
     *        confirmed it, lets \a take copy its values and runs the draw routine.
     *
     * Where no modal window may open now, the dialog opens from the event loop instead; a
     * control destroyed while its dialog runs is not touched again.
     */
    template <class Dialog, class Fill, class Take> void runOptions(Fill &&fill, Take &&take);

private:
    std::shared_ptr<HostServices> sharedHost() const;
    void redrawPlot();

    PlotControl &m_control;
    EventGate *m_gate; // a Qt child of the control
    std::vector<std::function<void()>> m_postponed;
};

/*! \brief Shows the hourglass pointer while it lives, then the default pointer, which
 *         replaces any shape the host had set (unless the control is gone by then). */
class HourglassPointer {
public:
    /*! \brief Shows the hourglass over \a control. */
    explicit HourglassPointer(PlotControl &control);
    ~HourglassPointer();
    HourglassPointer(const HourglassPointer &) = delete;
    HourglassPointer &operator=(const HourglassPointer &) = delete;

private:
    QPointer<PlotControl> m_control;
};

template <typename Work> void EventLoopSafety::runReported(Work &&work)
{
    const QPointer<PlotControl> self(&m_control);
    QString message;
    try {
        std::forward<Work>(work)();
        return;
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    }
    if (self)
        reportError(message);
}

template <class Dialog, class Fill, class Take>
void EventLoopSafety::runOptions(Fill &&fill, Take &&take)
{
    if (!mayRunEvents()) {
        runLater([this] { m_control.ShowPlotOption(); });
        return;
    }
    const QPointer<PlotControl> self(&m_control);
    const QPointer<Dialog> dialog = new Dialog(m_control.host(), &m_control);
    std::forward<Fill>(fill)(*dialog);
    const std::shared_ptr<HostServices> host = sharedHost();
    host->showModal(*dialog);
    if (!self || !dialog)
        return; // the control went, taking its dialog along
    std::unique_ptr<Dialog> owned(dialog.data());
    if (!owned->Redraw())
        return;
    std::forward<Take>(take)(*owned);
    owned.reset(); // the dialog goes before the drawing
    redrawPlot();
}

} // namespace quorvel
