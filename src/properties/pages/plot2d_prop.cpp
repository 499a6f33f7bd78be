/*
 * Edits several Plot2D controls at once: the widgets show the values of the first one, and
 * applying writes both values to each one that still exists. Text changes pass through a number
 * filter that marks the page as changed, while the check box reports only clicks.
 */
#include "pages/plot2d_prop.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/plot2d.h>

#include <QCheckBox>
#include <QLineEdit>

namespace quorvel {

namespace {

// Equals the default maximum length of a QLineEdit.
constexpr int NoTypingLimit = 32767;

} // namespace

Plot2DProp::Plot2DProp(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(twipsToPixels(5925, *this), twipsToPixels(3495, *this));

    m_showSites = form::addCheckBox(*this, tr("ShowSites:"), QStringLiteral("chkShowSites"), 240,
                                    360, 1575, 285, true);
    form::addLabel(*this, tr("Resolution : "), 240, 900, 1215);
    m_resolution =
        form::addTextBox(*this, QStringLiteral("txtResolution"), 1485, 885, 615, NoTypingLimit);
    form::addLabel(*this, tr("mm"), 2190, 900, 375);

    // The clicked signal is not emitted by setChecked, so showing a value does not count as an
    // edit.
    connect(m_showSites, &QCheckBox::clicked, this, [this] { setChanged(true); });
    connect(m_resolution, &QLineEdit::textChanged, this, &Plot2DProp::filterResolution);
}

QString Plot2DProp::caption() const
{
    return tr("2D Plot Options");
}

void Plot2DProp::selectionChanged(const QList<PlotControl *> &controls)
{
    m_controls.clear();
    for (PlotControl *control : controls)
        if (auto *plot = qobject_cast<Plot2D *>(control))
            m_controls << plot;
    if (m_controls.isEmpty())
        return;
    const Plot2D &first = *m_controls.first();
    // Only the lowest bit decides: 1 and -1 tick the box, 0 and 2 do not.
    m_showSites->setChecked((first.ShowSites() & 1) != 0);
    m_resolution->setText(plainNumberText(first.Resolution()));
    // Showing the control's values is no edit.
    setChanged(false);
}

void Plot2DProp::applyChanges()
{
    // Converted ahead of the loop, so a failure cannot leave some plots updated and others not.
    const float resolution = textToSingle(m_resolution->text());
    const qint16 showSites = m_showSites->isChecked() ? ShowSite : HideSite;
    for (const QPointer<Plot2D> &control : std::as_const(m_controls)) {
        // A QPointer turns null when its plot is destroyed after the selection was made.
        if (!control)
            continue;
        control->setShowSites(showSites);
        control->setResolution(resolution);
    }
}

void Plot2DProp::filterResolution()
{
    form::keepNumberText(*m_resolution, QStringLiteral("5"));
    setChanged(true);
}

} // namespace quorvel
