#pragma once

#include "options/relief_options_dialog.h"
#include <QuorvelPlots/colors.h>

class QRadioButton;
class QWidget;

namespace quorvel {

class HostServices;
class wafer;

/*! \brief The three plot-type options of the relief, as the frame "Plot Type" shows them. */
struct PlotTypeButtons {
    QRadioButton *polysEdge = nullptr;       //!< "Polys + Edge", object name optPolysEdge
    QRadioButton *hiddenWireframe = nullptr; //!< "Hidden Wireframe", optHiddenWireframe
    QRadioButton *wireframe = nullptr;       //!< "Wireframe", optWireframe
};

/*!
 * \brief Adds the frame "Plot Type" (3255 × 3495 in 1/1440 inch) at (left, top) of \a parent:
 *        the options "Polys + Edge" (selected), "Hidden Wireframe" and "Wireframe", each with
 *        a small picture of its drawing style to its left (object names picPolysEdge,
 *        picHiddenWireframe, picWireframe).
 */
PlotTypeButtons addPlotTypeFrame(QWidget &parent, double left, double top);

/*! \brief The options dialog of the 3D relief: resolutions, scale, wafer rotation, grid
 *         rotation and inclination with the orientation preview, and the plot type.
 *
 * Boxes: tresx, tresy, tscale, tphi, talph, tthet; the options optPolysEdge,
 * optHiddenWireframe and optWireframe.
 */
class frmPlotOpt3d : public ReliefOptionsDialog {
    Q_OBJECT

public:
    explicit frmPlotOpt3d(HostServices &host, QWidget *parent = nullptr);

    /*! \brief Fills the dialog in from a Plot3D: its data set (for the test diameter and the
     *         symbol; not owned), resolutions, grid rotation, wafer rotation, inclination,
     *         scale, plot type (1 selects "Polys + Edge", 2 "Wireframe", 3 "Hidden
     *         Wireframe") and background. */
    void SetValues(const wafer &data, float resx, float resy, qint16 alp, qint16 phi, qint16 thet,
                   qint16 scale, qint16 plotType, Color backColor);

    bool Redraw() const;
    float GetResx() const;
    float GetResy() const;
    qint16 GetAlp() const;
    qint16 GetPhi() const;
    qint16 GetThet() const;
    qint16 GetPlotSccale() const;
    /*! \brief 1 for "Polys + Edge", 2 for "Wireframe", 3 for "Hidden Wireframe", 0 when none
     *         is selected. */
    qint16 GetPlotType() const;
    Color GetBackColor() const;

private:
    void showPreview();

    NumberField &m_tresx;
    NumberField &m_tresy;
    NumberField &m_tscale;
    NumberField *m_tphi = nullptr;
    NumberField *m_talph = nullptr;
    NumberField *m_tthet = nullptr;
    PlotTypeButtons m_plotType;
};

} // namespace quorvel
