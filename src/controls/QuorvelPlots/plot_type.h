#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QString>

#include <memory>
#include <span>

class QWidget;

/*!
 * \file plot_type.h
 * \brief The one list of plot types: what every caller looks up by a control's class name.
 */

namespace quorvel {

class PlotControl;

/*!
 * \brief One plot type: its class name and what the tool, the Designer plugin, the demo and
 *        the Python package need to know of it.
 *
 * This table is the only list of the class names. Layers above the controls extend a row by
 * class name with what they hold themselves (the property pages keep a table keyed by these
 * names; the demo keeps its windows so), and their tests check that they cover exactly the
 * names listed here. A new plot type is its own files plus one row here and in those tables.
 */
struct PlotType {
    const char *className;   //!< "Plot2D": the C++ class in namespace quorvel
    const char *headerName;  //!< "plot2d.h": the public header, included as <QuorvelPlots/...>
    const char *description; //!< one line in English, translated in the context "quorvel::PlotType"
    int iconIndex;           //!< the picture of the type (the launcher's tab showing it)
    bool isMap;              //!< a 2D map of the wafer with a pointer readout
    bool hasOptionsDialog;   //!< whether ShowPlotOption opens an options dialog
    std::unique_ptr<PlotControl> (*create)(QWidget *parent); //!< a newly placed control
};

/*! \brief The plot types in the order of controlClassNames(). */
QUORVEL_EXPORT std::span<const PlotType> plotTypes();

/*! \brief The plot type of class \a className (case-insensitive), or null for an unknown name. */
QUORVEL_EXPORT const PlotType *findPlotType(const QString &className);

/*! \brief The translated description of \a type. */
QUORVEL_EXPORT QString plotTypeDescription(const PlotType &type);

} // namespace quorvel
