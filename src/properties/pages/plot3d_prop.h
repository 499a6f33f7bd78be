#pragma once

#include "options/frm_plot_opt_3d.h"
#include "pages/relief_prop_page.h"
#include <QuorvelPlots/property_page.h>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace quorvel {

class Plot3D;
class PlotControl;
class wafer;

/*!
 * \brief The "Plot3DProp" property page of Plot3D: resolutions, scale, wafer rotation, grid
 *        rotation and inclination, and the plot type.
 *
 * Child widgets carry the object names txtXResolution, txtYResolution, txtPlotScale,
 * txtWaferRotation, txtGridRotation, txtGridInclination, optPolysEdge, optHiddenWireframe
 * and optWireframe. Here "Hidden Wireframe" is plot type 2 and "Wireframe" plot type 3.
 */
class Plot3DProp : public ReliefPropPage {
    Q_OBJECT

public:
    explicit Plot3DProp(QWidget *parent = nullptr);

    /*! \brief "Plot3DProp". */
    QString caption() const override;

    /*! \brief Shows the options of the first Plot3D among \a controls (others are ignored)
     *         and draws the preview and the symbol; the page is unchanged afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets PlotType, PlotScale, GridInclination, GridRotation, WaferRotation,
     *         YResolution and XResolution of every selected Plot3D, in this order. Raises
     *         TypeMismatchError (a box holds no number) or OverflowError (a whole number
     *         beyond 16 bits) before anything is set. */
    void applyChanges() override;

private:
    QList<QPointer<Plot3D>> m_controls;
    PlotTypeButtons m_plotType;
};

} // namespace quorvel
