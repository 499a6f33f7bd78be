#include "pages/plot3ds_prop.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/plot3ds.h>

#include <QLineEdit>

namespace quorvel {

namespace {

constexpr int SigmaRangeLimit = 4; // characters a user may type into the sigma range box

} // namespace

Plot3DSProp::Plot3DSProp(QWidget *parent)
    : ReliefPropPage(6555, 2655, parent)
{
    // The boxes in two rows above the frames "Wafer" and "Grid" side by side.
    addViewBoxes(150, 510, 3420, 4500);
    m_sigmaRange = addNumberBox(*this, QStringLiteral("txtSigmaRange"), tr("Sigma Range: "), 3420,
                                4500, 510, QString(), plainNumberText(0.5f), SigmaRangeLimit);
    form::addSigmaSign(*this, 5040, 390);
    addWaferFrame(120, 900, 780);
    addGridFrame(tr("Grid"), 3300, 900, 540, 1020);
}

QString Plot3DSProp::caption() const
{
    return tr("Plot3DSProp");
}

void Plot3DSProp::selectionChanged(const QList<PlotControl *> &controls)
{
    m_controls.clear();
    for (PlotControl *control : controls)
        if (auto *plot = qobject_cast<Plot3DS *>(control))
            m_controls << plot;
    if (m_controls.isEmpty())
        return;
    const Plot3DS &first = *m_controls.first();
    showValue(*m_sigmaRange, first.SigmaRange(), SigmaRangeLimit);
    showView(first);
    showPreview();
    showSymbol();
    // Showing the control's values is no edit.
    setChanged(false);
}

void Plot3DSProp::applyChanges()
{
    // Every conversion comes first, so that a box without a number sets nothing.
    const float sigmaRange = textToSingle(m_sigmaRange->text());
    const ReliefView view = viewValues();
    for (const QPointer<Plot3DS> &control : std::as_const(m_controls)) {
        if (!control)
            continue;
        control->setSigmaRange(sigmaRange);
        applyView(*control, view);
    }
}

} // namespace quorvel
