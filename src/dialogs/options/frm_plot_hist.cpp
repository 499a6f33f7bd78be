/*
 * Runs the histogram's options dialog around one number field for the class count. SetValues()
 * records the given count, classesRule() filters the typed text, and redrawAfterCheck() compares
 * the entry with the given count to decide on a redraw.
 */
#include "options/frm_plot_hist.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "forms/twips.h"
#include <QuorvelPlots/host_services.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace quorvel {

frmPlotHist::frmPlotHist(HostServices &host, QWidget *parent)
    : PlotOptionsDialog(host, tr("Histogram Options"), 2805, 2310, 2535, 1455, parent)
    // Both bounds are excluded: 2 .. 999 classes.
    , m_tresx(addNumberField(
          QStringLiteral("tresx"), tr("Resolution "), 1200, 660, 495, 6,
          [] {
              return Bounds{1.0, 1000.0};
          },
          [this](NumberField &field) { classesRule(field); }))
{
    form::addLabel(frame(), tr("Resolution : "), 120, 660, 1035);
    form::addLabel(frame(), tr("Ranges"), 1800, 720, 615);
    addButtons(1800);
    // 15 twips are one pixel at 96 dpi, so the box shrinks to a dot.
    if (auto *whiteBack = findChild<QCheckBox *>(QStringLiteral("whiteback")))
        placeTwips(*whiteBack, 2760, 2220, 15, 15);
    setFieldValue(m_tresx, 5.0f);
}

void frmPlotHist::SetValues(const wafer &wafo, float res, Color BackC)
{
    setDataSet(wafo);
    m_resolution = res;
    setFieldValue(m_tresx, res);
    setBackColorGiven(BackC);
}

bool frmPlotHist::redrawAfterCheck()
{
    // The OK check passed: the text is a number of classes from 2 to 999.
    const float entered = textToSingle(m_tresx.edit->text());
    // Compared by value; on equality m_resolution keeps the given count.
    if (entered == m_tresx.given)
        return false;
    m_resolution = entered;
    return true;
}

void frmPlotHist::classesRule(NumberField &field)
{
    const QString text = field.edit->text();
    if (!IsIntegerText(text)) {
        putBack(field, plainNumberText(field.given));
        return;
    }
    // Text without a value counts as 0, which lies outside the accepted bounds; a number too large
    // for a single falls back to the given count.
    field.current = fitSingle(numericValue(text).value_or(0.0)).value_or(field.given);
}

} // namespace quorvel
