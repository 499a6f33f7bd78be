#pragma once

#include "options/relief_options_dialog.h"

namespace quorvel {

class HostServices;
class wafer;

/*!
 * \brief The options dialog of the 3D bar plot: bar width and depth, scale, and the wafer
 *        rotation and inclination with the tilted wafer symbol.
 *
 * Boxes: tresx (bar width), tresy (bar depth), tscale, tphi, tthet, and the hidden grid
 * rotation talph, which limits the grid rotation given to 0 .. 90 like the relief dialogs.
 */
class frmPlotOpt3DB : public ReliefOptionsDialog {
    Q_OBJECT

public:
    explicit frmPlotOpt3DB(HostServices &host, QWidget *parent = nullptr);

    /*! \brief Fills the dialog in from a Plot3DB: its data set (for the test diameter and the
     *         symbol; not owned), bar width and depth, grid rotation, wafer rotation,
     *         inclination and scale. */
    void SetValues(const wafer &data, float barWidth, float barDepth, qint16 alp, qint16 phi,
                   qint16 thet, float scale);

    bool Redraw() const;
    float GetResx() const;
    float GetResy() const;
    qint16 GetAlp() const;
    qint16 GetPhi() const;
    qint16 GetThet() const;
    float GetPlotSccale() const;

private:
    void showSymbol();

    NumberField &m_tresx;
    NumberField &m_tresy;
    NumberField &m_tscale;
    NumberField *m_tphi = nullptr;
    NumberField *m_talph = nullptr;
    NumberField *m_tthet = nullptr;
};

} // namespace quorvel
