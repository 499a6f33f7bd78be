/*
 * Lays out the options dialog of the sigma relief and carries its values in and out. Two pictures
 * follow the angle boxes: tphi turns the wafer symbol, while talph and tthet together drive the
 * grid preview. SetValues loads the fields and then draws both pictures; the getters read the
 * values stored by the field rules, so they hold the accepted entries after OK.
 */
#include "options/frm_plot_opt_3ds.h"

#include "forms/form_widgets.h"

#include <QGroupBox>

namespace quorvel {

frmPlotOpt3ds::frmPlotOpt3ds(HostServices &host, QWidget *parent)
    : ReliefOptionsDialog(host, tr("3D Plot"), 7200, 3750, 6975, 3075, parent)
    , m_tresx(addDecimalField(QStringLiteral("tresx"), tr("X Resolution "), 1320, 360, 495, 5,
                              [this] { return resolutionBounds(); }))
    , m_tresy(addDecimalField(QStringLiteral("tresy"), tr("Y Resolution "), 1320, 720, 495, 5,
                              [this] { return resolutionBounds(); }))
    , m_tscale(addWholeNumberField(QStringLiteral("tscale"), tr("Scale Factor "), 4680, 360, 495, 3,
                                   [] {
                                       // Bounds describes an open interval, so whole scales from 1
                                       // to 999 pass, which fits the three characters a user may
                                       // type.
                                       return Bounds{0.0, 1000.0};
                                   }))
    // Not checked again at OK.
    , m_sigma(addDecimalField(QStringLiteral("SSigma"), QString(), 4680, 720, 495, 4, {}))
{
    form::addLabel(frame(), tr("Resolution X: "), 240, 360, 1035);
    form::addLabel(frame(), tr("mm"), 1860, 360, 375);
    form::addLabel(frame(), tr("Resolution Y: "), 240, 720, 1035);
    form::addLabel(frame(), tr("mm"), 1860, 720, 375);
    form::addLabel(frame(), tr("Scale: "), 3600, 360, 1035);
    form::addLabel(frame(), tr("Sigma Range: "), 3600, 720, 1035);
    form::addSigmaSign(frame(), 5220, 630);

    QGroupBox &wafer = addWaferFrame(240, 1200);
    // The inclination is fixed at 90 here, so changing tthet leaves the wafer symbol alone, unlike
    // in the bar plot dialog.
    m_tphi = &addAngleField(wafer, QStringLiteral("tphi"), tr("Rotation:"), 2400, 780,
                            AngleRange::Below360, [this] { drawSymbol(m_tphi->current, 90.0f); });
    QGroupBox &grid = addGridFrame(3600, 1200);
    // The callback reads both talph and tthet. It must not run before the constructor has set both
    // pointers; creating a field does not trigger it.
    m_talph = &addAngleField(grid, QStringLiteral("talph"), tr("Rotation:"), 2400, 540,
                             AngleRange::UpTo90, [this] { showPreview(); });
    m_tthet = &addAngleField(grid, QStringLiteral("tthet"), tr("Inclination:"), 2400, 1020,
                             AngleRange::UpTo90, [this] { showPreview(); });
    addButtons(4560, 5880, 3300);
}

void frmPlotOpt3ds::SetValues(const wafer &data, float resx, float resy, float sigmaRange,
                              qint16 alp, qint16 phi, qint16 thet, qint16 scale, Color backColor)
{
    // Loading tphi draws the symbol, so the data set has to be in place before the angles.
    setDataSet(data);
    // The resolution bounds are not applied while loading; a value outside them is shown and
    // refused only when OK is pressed.
    setFieldValue(m_tresx, resx);
    setFieldValue(m_tresy, resy);
    setFieldValue(m_sigma, sigmaRange);
    setFieldValue(*m_talph, alp);
    setFieldValue(*m_tphi, phi);
    setFieldValue(*m_tthet, thet);
    setFieldValue(m_tscale, scale);
    setBackColorGiven(backColor);
    showPreview();
    drawSymbol(m_tphi->current, 90.0f);
}

bool frmPlotOpt3ds::Redraw() const
{
    return ReliefOptionsDialog::Redraw();
}

float frmPlotOpt3ds::GetResx() const
{
    return m_tresx.current;
}

float frmPlotOpt3ds::GetResy() const
{
    return m_tresy.current;
}

float frmPlotOpt3ds::GetSigRange() const
{
    return m_sigma.current;
}

qint16 frmPlotOpt3ds::GetAlp() const
{
    return wholeValue(*m_talph);
}

qint16 frmPlotOpt3ds::GetPhi() const
{
    return wholeValue(*m_tphi);
}

qint16 frmPlotOpt3ds::GetThet() const
{
    return wholeValue(*m_tthet);
}

qint16 frmPlotOpt3ds::GetPlotSccale() const
{
    return wholeValue(m_tscale);
}

Color frmPlotOpt3ds::GetBackColor() const
{
    return ReliefOptionsDialog::GetBackColor();
}

void frmPlotOpt3ds::showPreview()
{
    drawPreview(m_talph->current, m_tthet->current);
}

} // namespace quorvel
