#pragma once

#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/plot_control.h>

#include <QString>

#include <memory>

class QWidget;

namespace quorvel::test {

/*! \brief Sets \a control up as a host places it: \a host serves it, then its properties get
 *         their initial values. */
void setUpAsPlaced(PlotControl &control, std::shared_ptr<HostServices> host);

/*! \brief The control of class \a className created by name, as createControl does, and set up
 *         as placed with \a host. */
std::unique_ptr<PlotControl> createPlaced(const QString &className,
                                          std::shared_ptr<HostServices> host,
                                          QWidget *parent = nullptr);

/*! \brief Loads the built-in sample into \a control. */
void loadSample(PlotControl &control);

} // namespace quorvel::test
