#pragma once

#include "options/plot_options_dialog.h"
#include <QuorvelPlots/colors.h>

namespace quorvel {

class HostServices;
class wafer;

/*!
 * \brief The options dialog of the 2D plot: resolution (field "tresx") and marked sites, in
 *        the frame "2D Plot".
 */
class frmPlotOpt2d : public PlotOptionsDialog {
    Q_OBJECT

public:
    explicit frmPlotOpt2d(HostServices &host, QWidget *parent = nullptr);

    /*! \brief Fills the dialog in from a control: its data set (kept for the resolution's
     *         bound, not owned), resolution, marked sites and background. */
    void SetValues(const wafer &data, float resolution, qint16 showSites, Color backColor);

    /*! \brief The resolution as entered (0 for an empty field or a lone "-"). */
    float GetXRes() const;

private:
    NumberField &m_tresx;
};

} // namespace quorvel
