/*
 * Edits sigma range, resolution and site marking for all selected Plot2DS controls together. The
 * first one fills the widgets, and applying converts both texts once and hands the same values to
 * each control that still exists. Both text boxes share one filter and differ only in the text
 * that replaces rejected input.
 */
#include "pages/plot2ds_prop.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/plot2ds.h>

#include <QCheckBox>
#include <QLineEdit>

namespace quorvel {

namespace {

constexpr int NoTypingLimit = 32767;

} // namespace

Plot2DSProp::Plot2DSProp(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(twipsToPixels(5925, *this), twipsToPixels(3495, *this));

    form::addLabel(*this, tr("Sigma Range: "), 240, 360, 1215);
    m_sigmaRange =
        form::addTextBox(*this, QStringLiteral("txtSigmaRange"), 1485, 345, 615, NoTypingLimit);
    form::addSigmaSign(*this, 2190, 270);
    form::addLabel(*this, tr("Resolution : "), 240, 900, 1215);
    m_resolution =
        form::addTextBox(*this, QStringLiteral("txtResolution"), 1485, 885, 615, NoTypingLimit);
    form::addLabel(*this, tr("mm"), 2190, 900, 375);
    m_showSites = form::addCheckBox(*this, tr("ShowSites:"), QStringLiteral("chkShowSites"), 240,
                                    1440, 1575, 285, true);

    // The replacement text is bound to the box here: rejected input turns into "0.5" for the sigma
    // range and "5" for the resolution.
    connect(m_sigmaRange, &QLineEdit::textChanged, this,
            [this] { filterNumber(*m_sigmaRange, QStringLiteral("0.5")); });
    connect(m_resolution, &QLineEdit::textChanged, this,
            [this] { filterNumber(*m_resolution, QStringLiteral("5")); });
    connect(m_showSites, &QCheckBox::clicked, this, [this] { setChanged(true); });
}

QString Plot2DSProp::caption() const
{
    return tr("Plot2DSProp");
}

void Plot2DSProp::selectionChanged(const QList<PlotControl *> &controls)
{
    // Rebuilt on each selection; if it stays empty, the widgets keep their old contents and
    // applyChanges has no plot to set.
    m_controls.clear();
    for (PlotControl *control : controls)
        if (auto *plot = qobject_cast<Plot2DS *>(control))
            m_controls << plot;
    if (m_controls.isEmpty())
        return;
    const Plot2DS &first = *m_controls.first();
    // When the text differs from the old one, setText runs the filter at once and marks the page
    // as changed, so the mark is cleared after all boxes are filled.
    m_sigmaRange->setText(plainNumberText(first.SigmaRange()));
    m_resolution->setText(plainNumberText(first.Resolution()));
    m_showSites->setChecked((first.ShowSites() & 1) != 0);
    // Showing the control's values is no edit.
    setChanged(false);
}

void Plot2DSProp::applyChanges()
{
    // Both conversions come first, so that a box without a number sets nothing.
    const float sigmaRange = textToSingle(m_sigmaRange->text());
    const float resolution = textToSingle(m_resolution->text());
    const qint16 showSites = m_showSites->isChecked() ? ShowSite : HideSite;
    for (const QPointer<Plot2DS> &control : std::as_const(m_controls)) {
        // The plot may have been destroyed since it was selected, which makes its QPointer null.
        if (!control)
            continue;
        control->setSigmaRange(sigmaRange);
        control->setShowSites(showSites);
        control->setResolution(resolution);
    }
}

// Marks the page as changed even if the input was replaced, since the box may then differ from the
// plot's value.
void Plot2DSProp::filterNumber(QLineEdit &box, const QString &resetText)
{
    form::keepNumberText(box, resetText);
    setChanged(true);
}

} // namespace quorvel
