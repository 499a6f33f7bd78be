/*
 * Combines the boxes and frames of ReliefPropPage with a choice of plot type for Plot3D controls.
 * The base class checks the texts and draws the pictures; this class collects the matching
 * controls, shows the first one and writes the result to all that still exist.
 */
#include "pages/plot3d_prop.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "render3d/orientation_preview.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/wafer.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quorvel {

Plot3DProp::Plot3DProp(QWidget *parent)
    : ReliefPropPage(6840, 4590, parent)
{
    // viewValues reads boxes from all three of these add calls, so none of them can be left out on
    // this page.
    addViewBoxes(360, 720, 2520, 3120);
    addWaferFrame(240, 1080, 780);
    addGridFrame(tr("Grid"), 240, 2880, 540, 1020);
    m_plotType = addPlotTypeFrame(*this, 3480, 1080);
    for (QRadioButton *option :
         {m_plotType.polysEdge, m_plotType.hiddenWireframe, m_plotType.wireframe})
        connect(option, &QRadioButton::clicked, this, [this] { setChanged(true); });
}

QString Plot3DProp::caption() const
{
    return tr("Plot3DProp");
}

void Plot3DProp::selectionChanged(const QList<PlotControl *> &controls)
{
    m_controls.clear();
    for (PlotControl *control : controls)
        if (auto *plot = qobject_cast<Plot3D *>(control))
            m_controls << plot;
    if (m_controls.isEmpty())
        return;
    const Plot3D &first = *m_controls.first();
    showView(first);
    // On this page the second option is type 2 and the third type 3.
    switch (first.PlotType()) {
    case 1:
        m_plotType.polysEdge->setChecked(true);
        break;
    case 2:
        m_plotType.hiddenWireframe->setChecked(true);
        break;
    case 3:
        m_plotType.wireframe->setChecked(true);
        break;
    // An unknown type leaves the options as they were, so applying writes the type of whichever
    // option is still checked.
    default:
        break;
    }
    // Drawn explicitly because a box whose text did not change emits no signal and so triggers no
    // drawing.
    showPreview();
    showSymbol();
    // Showing the control's values is no edit.
    setChanged(false);
}

void Plot3DProp::applyChanges()
{
    // Every conversion comes first, so that a box without a number sets nothing.
    qint16 plotType = 1;
    // Type 1 remains when neither of these options is checked, which also covers a group without a
    // selection.
    if (m_plotType.hiddenWireframe->isChecked())
        plotType = 2;
    else if (m_plotType.wireframe->isChecked())
        plotType = 3;
    const ReliefView view = viewValues();
    for (const QPointer<Plot3D> &control : std::as_const(m_controls)) {
        if (!control)
            continue;
        control->setPlotType(plotType);
        applyView(*control, view);
    }
}

} // namespace quorvel
