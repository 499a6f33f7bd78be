/*
 * Puts together the options form for the 2D plot on top of PlotOptionsDialog, with one resolution
 * field plus shared site options and buttons at fixed positions. SetValues loads the form from a
 * control, and GetXRes reads the field's current value back.
 */
#include "options/frm_plot_opt_2d.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace quorvel {

// The bounds are passed as a callback, not as numbers, because the data set they depend on arrives
// only with SetValues.
frmPlotOpt2d::frmPlotOpt2d(HostServices &host, QWidget *parent)
    : PlotOptionsDialog(host, tr("2D Plot"), 2760, 3450, 2535, 2655, parent)
    , m_tresx(addNumberField(QStringLiteral("tresx"), tr("Resolution "), 1200, 600, 495, 5,
                             [this] { return resolutionBounds(); }))
{
    form::addLabel(frame(), tr("Resolution : "), 120, 600, 1035);
    form::addLabel(frame(), tr("mm"), 1800, 600, 375);
    addSiteOptions(1320, 1440, 1800);
    addButtons(3000);
}

void frmPlotOpt2d::SetValues(const wafer &data, float resolution, qint16 showSites, Color backColor)
{
    setCommonValues(data, showSites, backColor);
    setFieldValue(m_tresx, resolution);
}

float frmPlotOpt2d::GetXRes() const
{
    return m_tresx.current;
}

} // namespace quorvel
