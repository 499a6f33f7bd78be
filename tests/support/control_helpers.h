#pragma once

#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/plot_control.h>

#include <QString>
#include <QStringList>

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

/*! \brief The modern style's properties in the order a control persists and initialises
 *         them, after its classic ones; with \a prefix, their keys. */
QStringList modernStyleKeys(const QString &prefix = {});

} // namespace quorvel::test
