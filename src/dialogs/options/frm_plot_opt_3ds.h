#pragma once

#include "options/relief_options_dialog.h"
#include <QuorvelPlots/colors.h>

namespace quorvel {

class HostServices;
class wafer;

/*! \brief The options dialog of the 3D sigma relief: resolutions, scale, sigma range, wafer
 *         rotation, grid rotation and inclination with the orientation preview.
 *
 * Boxes: tresx, tresy, tscale, SSigma, tphi, talph, tthet.
 */
class frmPlotOpt3ds : public ReliefOptionsDialog {
    Q_OBJECT

public:
    explicit frmPlotOpt3ds(HostServices &host, QWidget *parent = nullptr);

    /*! \brief Fills the dialog in from a Plot3DS: its data set (for the test diameter and the
     *         symbol; not owned), resolutions, sigma range, grid rotation, wafer rotation,
     *         inclination, scale and background. */
    void SetValues(const wafer &data, float resx, float resy, float sigmaRange, qint16 alp,
                   qint16 phi, qint16 thet, qint16 scale, Color backColor);

    bool Redraw() const;
    float GetResx() const;
    float GetResy() const;
    float GetSigRange() const;
    qint16 GetAlp() const;
    qint16 GetPhi() const;
    qint16 GetThet() const;
    qint16 GetPlotSccale() const;
    Color GetBackColor() const;

private:
    void showPreview();

    NumberField &m_tresx;
    NumberField &m_tresy;
    NumberField &m_tscale;
    NumberField &m_sigma;
    NumberField *m_tphi = nullptr;
    NumberField *m_talph = nullptr;
    NumberField *m_tthet = nullptr;
};

} // namespace quorvel
