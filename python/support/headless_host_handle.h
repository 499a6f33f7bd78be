#pragma once

// A HeadlessHost that Python and the controls it is installed on share: the controls keep it
// alive as their host services, and Python reads its messages for as long as it holds it.

#include <QuorvelPlots/headless_host.h>
#include <QuorvelPlots/plot_control.h>

#include <QStringList>

#include <memory>

namespace quorvel::python {

class HeadlessHostHandle {
public:
    HeadlessHostHandle()
        : m_host(std::make_shared<HeadlessHost>())
    {
    }

    /*! \brief Makes the host the host services of \a control, which shares it from now on. */
    void installOn(PlotControl &control) const { control.setHostServices(m_host); }

    QStringList messageLines() const { return m_host->messageLines(); }
    void clearMessages() const { m_host->clearMessages(); }

private:
    std::shared_ptr<HeadlessHost> m_host;
};

} // namespace quorvel::python
