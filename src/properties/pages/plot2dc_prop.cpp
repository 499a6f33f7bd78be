/*
 * Edits the contour settings of the selected Plot2DC controls through one number box and three
 * option groups. The first matching control supplies the values shown, and applying writes them to
 * all matching controls that still exist, so differences between those controls are lost even for
 * values the user did not touch. An option group may have nothing selected, which applyChanges
 * handles separately for each group.
 */
#include "pages/plot2dc_prop.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot2dc.h>

#include <QButtonGroup>
#include <QLineEdit>

#include <optional>

namespace quorvel {

namespace {

constexpr int NoTypingLimit = 32767;

} // namespace

// Laid out like the options dialog's frame, with less room between the groups.
Plot2DCProp::Plot2DCProp(QWidget *parent)
    : QWidget(parent)
    , m_drawPlot(*this, QStringLiteral("fraDrawPlot"), tr("Draw Plot:"), 240, 840, 2535, 1080, 1455,
                 {{QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "colored"), "optColored",
                   ColorPlot, 240},
                  {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "black/white"), "optBlackWhite",
                   BWhitePlot, 600}})
    , m_resolution(
          *this, QStringLiteral("fraResolution"), tr("Plot Resolution:"), 240, 2040, 2040, 1080,
          960,
          {{QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "Auto"), "optAuto", Automatic, 240},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "Low"), "optLow", LowQuality, 600},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "High"), "optHigh", HighQuality, 960}})
    , m_markSites(
          *this, QStringLiteral("fraMarkSites"), tr("Mark Sites:"), 2280, 2040, 2175, 960, 1215,
          {{QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "exact"), "optExact", Exact, 240},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "converted"), "optConverted", Converted,
            570},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "none"), "optNone", None, 960}})
{
    setFixedSize(twipsToPixels(5925, *this), twipsToPixels(3495, *this));
    // The form font the page was laid out for; the platform's default may be wider.
    setFont(qtFont(SurfaceFont{}));

    form::addLabel(*this, tr("Interval:"), 240, 360, 1095);
    m_interval =
        form::addTextBox(*this, QStringLiteral("txtInterval"), 1440, 345, 615, NoTypingLimit);
    form::addLabel(*this, QStringLiteral("%"), 2145, 360, 375);

    // Setting the interval text from code also emits this signal and so marks the page as changed;
    // selectionChanged undoes that at its end.
    connect(m_interval, &QLineEdit::textChanged, this, &Plot2DCProp::filterInterval);
    // QButtonGroup emits buttonClicked for clicks on a button, not for setChecked calls made in
    // code.
    for (const ValueOptionGroup *group : {&m_drawPlot, &m_resolution, &m_markSites})
        connect(&group->buttons(), &QButtonGroup::buttonClicked, this,
                [this] { setChanged(true); });
}

QString Plot2DCProp::caption() const
{
    return tr("Plot2DCProp");
}

void Plot2DCProp::selectionChanged(const QList<PlotControl *> &controls)
{
    // Cleared before the search, so controls of an earlier selection can no longer be written to.
    m_controls.clear();
    for (PlotControl *control : controls)
        if (auto *plot = qobject_cast<Plot2DC *>(control))
            m_controls << plot;
    if (m_controls.isEmpty())
        return;
    const Plot2DC &first = *m_controls.first();
    // Every nonzero PlotColored shows as colored, and applying then writes ColorPlot instead of
    // the original nonzero value.
    m_drawPlot.select(first.PlotColored() != 0 ? ColorPlot : BWhitePlot);
    m_markSites.select(first.markSites());
    m_resolution.select(first.Resolution());
    m_interval->setText(plainNumberText(first.Interval()));
    // Showing the control's values is no edit.
    setChanged(false);
}

void Plot2DCProp::applyChanges()
{
    // The conversion comes first, so that a box without a number sets nothing.
    const float interval = textToSingle(m_interval->text());
    // An empty optional compares unequal to ColorPlot, so a group without a selection counts as
    // black/white here, unlike the two groups below.
    const qint16 plotColored = m_drawPlot.selected() == ColorPlot ? ColorPlot : BWhitePlot;
    // Kept as an optional so that an empty group can be told apart from a real value; each plot
    // then keeps its own setting.
    const std::optional<qint16> markSites = m_markSites.selected();
    const std::optional<qint16> resolution = m_resolution.selected();
    // The const view keeps the loop from detaching the implicitly shared list.
    for (const QPointer<Plot2DC> &control : std::as_const(m_controls)) {
        if (!control)
            continue;
        control->setPlotColored(plotColored);
        if (markSites)
            control->setMarkSites(*markSites);
        control->setInterval(interval);
        if (resolution)
            control->setResolution(*resolution);
    }
}

void Plot2DCProp::filterInterval()
{
    // The "1" replaces text the filter rejects. An empty box or a lone "-" can remain while
    // typing, which is why applyChanges may still raise.
    form::keepNumberText(*m_interval, QStringLiteral("1"));
    setChanged(true);
}

} // namespace quorvel
