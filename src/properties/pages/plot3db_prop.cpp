#include "pages/plot3db_prop.h"

#include "forms/input_checks.h"
#include <QuorvelPlots/plot3db.h>

#include <QLineEdit>

namespace quorvel {

Plot3DBProp::Plot3DBProp(QWidget *parent)
    : ReliefPropPage(6555, 2655, parent)
{
    // Without a reset text the bar boxes take whatever is typed.
    m_beamWidth = addNumberBox(*this, QStringLiteral("txtBeamWidth"), tr("Bar width: "), 180, 1320,
                               360, tr("mm"), QString());
    m_beamHeight = addNumberBox(*this, QStringLiteral("txtBeamHeight"), tr("Bar depth:"), 180, 1320,
                                720, tr("mm"), QString());
    m_beamScale = addNumberBox(*this, QStringLiteral("txtBeamScale"), tr("Scale: "), 180, 1320,
                               1140, QString(), QString());
    addGridFrame(tr("Wafer"), 2880, 240, 600, 1140);
}

QString Plot3DBProp::caption() const
{
    return tr("PropertyPage1");
}

void Plot3DBProp::selectionChanged(const QList<PlotControl *> &controls)
{
    m_controls.clear();
    for (PlotControl *control : controls)
        if (auto *plot = qobject_cast<Plot3DB *>(control))
            m_controls << plot;
    if (m_controls.isEmpty())
        return;
    const Plot3DB &first = *m_controls.first();
    showValue(*m_beamScale, first.BeamScale());
    showValue(*m_beamHeight, first.BeamHeight());
    showValue(*m_beamWidth, first.BeamWidth());
    showValue(*gridInclination(), first.GridInclination());
    showValue(*gridRotation(), first.GridRotation());
    // The angle checks draw the preview, also when a text did not change.
    showPreview();
    // Showing the control's values is no edit.
    setChanged(false);
}

void Plot3DBProp::applyChanges()
{
    // Every conversion comes first, so that a box without a number sets nothing.
    const float beamScale = textToSingle(m_beamScale->text());
    const float beamHeight = textToSingle(m_beamHeight->text());
    const float beamWidth = textToSingle(m_beamWidth->text());
    const qint16 inclination = textToInt16(gridInclination()->text());
    const qint16 rotation = textToInt16(gridRotation()->text());
    for (const QPointer<Plot3DB> &control : std::as_const(m_controls)) {
        if (!control)
            continue;
        control->setBeamScale(beamScale);
        control->setBeamHeight(beamHeight);
        control->setBeamWidth(beamWidth);
        control->setGridInclination(inclination);
        control->setGridRotation(rotation);
    }
}

} // namespace quorvel
