#pragma once

#include <span>

namespace quorvel {

class PlotControl;
class PropertyPageDialog;

/*!
 * \brief The property page of one plot type, keyed by the class name of its row in
 *        plotTypes(). The controls layer cannot see the pages, so this layer extends the
 *        registry's rows here; a test checks that both list the same names.
 */
struct ControlPages {
    const char *className; //!< a name of controlClassNames()
    /*! \brief Adds the control's own page to a dialog; null for a type without one (Plot2DN). */
    void (*addPage)(PropertyPageDialog &dialog);
};

/*! \brief One row for every plot type, in the order of plotTypes(). */
std::span<const ControlPages> controlPagesTable();

/*!
 * \brief The row of \a control's type: that of its class or, for a host's subclass, of the
 *        nearest base class that is a plot type; null when there is none.
 */
const ControlPages *findControlPages(const PlotControl &control);

} // namespace quorvel
