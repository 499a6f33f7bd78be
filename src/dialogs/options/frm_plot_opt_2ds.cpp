/*
 * Lays out the options form of the sigma-range plot on PlotOptionsDialog: two number fields with
 * their labels, then the shared site options and buttons. SetValues passes the common values to
 * the base class and fills both fields, which the getters read back.
 */
#include "options/frm_plot_opt_2ds.h"

#include "forms/form_widgets.h"

#include <QGroupBox>

namespace quorvel {

// The resolution limit is asked from the dialog when needed, as it follows the data set; the sigma
// range has fixed limits of 0.001 and 1000.
frmPlotOpt2ds::frmPlotOpt2ds(HostServices &host, QWidget *parent)
    : PlotOptionsDialog(host, tr("2D Sigma Plot"), 2760, 3930, 2535, 3135, parent)
    , m_tresx(addNumberField(QStringLiteral("tresx"), tr("Resolution "), 1200, 540, 495, 5,
                             [this] { return resolutionBounds(); }))
    , m_sigma(addNumberField(QStringLiteral("SSigma"), tr("Sigma Range "), 1200, 1140, 495, 4, [] {
        return Bounds{0.001, 1000.0};
    }))
{
    form::addLabel(frame(), tr("Resolution : "), 120, 540, 1035);
    form::addLabel(frame(), tr("mm"), 1800, 540, 375);
    form::addLabel(frame(), tr("Sigma Range: "), 120, 1140, 1035);
    form::addSigmaSign(frame(), 1800, 1020);
    addSiteOptions(1740, 1980, 2340);
    addButtons(3480);
}

void frmPlotOpt2ds::SetValues(const wafer &data, float resolution, float sigmaRange,
                              qint16 showSites, Color backColor)
{
    setCommonValues(data, showSites, backColor);
    setFieldValue(m_tresx, resolution);
    setFieldValue(m_sigma, sigmaRange);
}

float frmPlotOpt2ds::GetXRes() const
{
    return m_tresx.current;
}

float frmPlotOpt2ds::GetSigRange() const
{
    return m_sigma.current;
}

} // namespace quorvel
