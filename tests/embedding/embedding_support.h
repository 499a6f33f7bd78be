#pragma once

#include "support/test_host.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/sample_data.h>

#include <QCoreApplication>
#include <QString>
#include <QVBoxLayout>

#include <memory>
#include <ostream>

/*! \brief Test parameters holding a QString print as its text. */
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}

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
    control.setHostServices(std::move(host));
    control.InitProperties();
    return control;
}

/*! \brief Loads the built-in sample into \a control. */
inline void loadSample(PlotControl &control)
{
    const SiteArrays s = sampleWaferData();
    control.SetWaferData(s.x, s.y, s.z);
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

/*! \brief The number of draw routines run on a control with \a host: each shows the
 *         hourglass once. */
inline int drawsOn(const TestHost &host)
{
    int draws = 0;
    for (const std::int16_t shape : host.pointerShapes)
        draws += shape == PointerHourglass ? 1 : 0;
    return draws;
}

} // namespace quorvel::test
