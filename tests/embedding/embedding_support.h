#pragma once

#include "support/control_helpers.h"
#include "support/test_host.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>

#include <QCoreApplication>
#include <QString>
#include <QVBoxLayout>

#include <memory>

namespace quorvel::test {

/*! \brief Test host services whose pass of pending events really runs the event loop once;
 *         message boxes and dialogs are recorded and never block. */
inline std::shared_ptr<TestHost> liveHost()
{
    auto host = std::make_shared<TestHost>();
    host->onPendingEvents = [] { QCoreApplication::processEvents(); };
    return host;
}

/*! \brief A newly placed control of class \a className with \a host, filling \a window
 *         through a layout without margins; the window owns it. */
inline PlotControl &addControl(QWidget &window, const QString &className,
                               std::shared_ptr<TestHost> host)
{
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    std::unique_ptr<PlotControl> owned = createControl(className);
    PlotControl &control = *owned;
    layout->addWidget(owned.release());
    setUpAsPlaced(control, std::move(host));
    return control;
}

/*! \brief Lets the event loop run until \a done, a bounded number of times; whether it got
 *         there. */
template <typename Done> bool processEventsUntil(Done done)
{
    for (int i = 0; i < 1000 && !done(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return done();
}

/*! \brief Lets the event loop finish what showing or resizing a window started: the
 *         deliveries and what they queued. */
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace quorvel::test
