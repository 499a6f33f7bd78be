#pragma once

#include "options/plot_options_dialog.h"

namespace quorvel {

/*!
 * \brief The options dialog of the 2D sigma-range plot: resolution (field "tresx"), sigma
 *        range (field "SSigma") and marked sites, in the frame "2D Sigma Plot".
 */
class frmPlotOpt2ds : public PlotOptionsDialog {
    Q_OBJECT

public:
    explicit frmPlotOpt2ds(HostServices &host, QWidget *parent = nullptr);

    /*! \brief Fills the dialog in from a control: its data set (kept for the resolution's
     *         bound, not owned), resolution, sigma range, marked sites and background. */
    void SetValues(const wafer &data, float resolution, float sigmaRange, qint16 showSites,
                   Color backColor);

    /*! \brief The resolution and the sigma range as entered (0 for an empty field or a lone
     *         "-"). */
    float GetXRes() const;
    float GetSigRange() const;

private:
    NumberField &m_tresx;
    NumberField &m_sigma;
};

} // namespace quorvel
