#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

/*!
 * \file control_factory.h
 * \brief Creating the plot controls by class name (the names of plot_type.h).
 */

namespace quorvel {

class PlotControl;

/*! \brief The class names of the controls that can be created by name, in their order. */
QUORVEL_EXPORT QStringList controlClassNames();

/*!
 * \brief Creates the control of class \a className (case-insensitive, e.g. "Plot2D"), the
 *        way a host places a control by name; null for an unknown name.
 */
QUORVEL_EXPORT std::unique_ptr<PlotControl> createControl(const QString &className,
                                                          QWidget *parent = nullptr);

} // namespace quorvel
