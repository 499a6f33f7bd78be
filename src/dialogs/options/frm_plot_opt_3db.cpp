/*
 * Lays out the options dialog of the bar plot and moves values between the caller and its boxes.
 * The constructor creates the fields through the base class, which attaches a rule that runs on
 * text changes. SetValues loads the boxes, and the getters return the value a rule last stored
 * rather than parsing text again. The two visible angles redraw the wafer symbol as they change,
 * which needs the data set handed over by SetValues.
 */
#include "options/frm_plot_opt_3db.h"

#include "forms/form_widgets.h"

#include <QGroupBox>
#include <QLineEdit>

namespace quorvel {

// The field references must be bound here; the base constructor has already made the frame they
// sit on. OK checks fields in the order they are created.
frmPlotOpt3DB::frmPlotOpt3DB(HostServices &host, QWidget *parent)
    : ReliefOptionsDialog(host, tr("3D Bar Plot"), 6315, 2715, 6135, 2055, parent)
    , m_tresx(addDecimalField(QStringLiteral("tresx"), tr("Bar width "), 1320, 360, 495, 5,
                              [this] { return resolutionBounds(); }))
    , m_tresy(addDecimalField(QStringLiteral("tresy"), tr("Bar depth "), 1320, 720, 495, 5,
                              [this] { return resolutionBounds(); }))
    , m_tscale(addDecimalField(
          QStringLiteral("tscale"), tr("Scale factor "), 1320, 1140, 855, 8,
          [] {
              // The low bound lies just above zero, so a scale of 0 is refused at OK.
              return Bounds{1E-07, 1000.0};
          },
          DecimalEntry::StrictRounded))
{
    form::addLabel(frame(), tr("Bar width: "), 180, 360, 1095);
    form::addLabel(frame(), tr("mm"), 1860, 360, 375);
    form::addLabel(frame(), tr("Bar depth:"), 180, 720, 1095);
    form::addLabel(frame(), tr("mm"), 1860, 720, 375);
    form::addLabel(frame(), tr("Scale: "), 180, 1140, 1095);

    QGroupBox &wafer = addWaferFrame(2880, 240);
    m_tphi = &addAngleField(wafer, QStringLiteral("tphi"), tr("Rotation:"), 2400, 600,
                            AngleRange::Below360, [this] { showSymbol(); });
    m_tthet = &addAngleField(wafer, QStringLiteral("tthet"), tr("Inclination:"), 2400, 1140,
                             AngleRange::UpTo90, [this] { showSymbol(); });

    // The grid rotation has a box of its own that is never shown; it still limits the value.
    auto *beamRotation = new QWidget(&frame());
    beamRotation->setObjectName(QStringLiteral("beamRotation"));
    placeTwips(*beamRotation, 180, 1500, 2600, 285);
    // The angle rule still works on the hidden box: a rotation of 120 given to SetValues is
    // rewritten as 90, and GetAlp then returns 90.
    m_talph = &addAngleField(*beamRotation, QStringLiteral("talph"), tr("Beam Rotation:"), 1140, 0,
                             AngleRange::UpTo90, {});
    beamRotation->setVisible(false);

    addButtons(3720, 5040, 2280);
}

void frmPlotOpt3DB::SetValues(const wafer &data, float barWidth, float barDepth, qint16 alp,
                              qint16 phi, qint16 thet, float scale)
{
    // This comes first because loading an angle runs showSymbol, which draws nothing without a
    // data set.
    setDataSet(data);
    setFieldValue(m_tresx, barWidth);
    setFieldValue(m_tresy, barDepth);
    setFieldValue(*m_talph, alp);
    setFieldValue(*m_tphi, phi);
    setFieldValue(*m_tthet, thet);
    setFieldValue(m_tscale, scale);
    showSymbol();
}

bool frmPlotOpt3DB::Redraw() const
{
    return ReliefOptionsDialog::Redraw();
}

float frmPlotOpt3DB::GetResx() const
{
    return m_tresx.current;
}

float frmPlotOpt3DB::GetResy() const
{
    return m_tresy.current;
}

qint16 frmPlotOpt3DB::GetAlp() const
{
    return wholeValue(*m_talph);
}

qint16 frmPlotOpt3DB::GetPhi() const
{
    return wholeValue(*m_tphi);
}

qint16 frmPlotOpt3DB::GetThet() const
{
    return wholeValue(*m_tthet);
}

float frmPlotOpt3DB::GetPlotSccale() const
{
    return m_tscale.current;
}

void frmPlotOpt3DB::showSymbol()
{
    // The symbol tilts with the inclination, as the bars do.
    drawSymbol(m_tphi->current, m_tthet->current);
}

} // namespace quorvel
