/*
 * Builds the contour plot's options form from one number field and three groups of radio buttons,
 * where each button is stored together with the option value it stands for. SetValues turns a
 * control's values into checked buttons, and the getters search the same pairs to turn the checked
 * button back into a value, each with its own answer for a group without a selection.
 */
#include "options/frm_plot_opt_2dc.h"

#include "forms/form_widgets.h"
#include "forms/twips.h"
#include <QuorvelPlots/contour.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

namespace quorvel {

namespace {

constexpr double OptionHeight = 255;

} // namespace

// ---- ValueOptionGroup ------------------------------------------------------------------------

ValueOptionGroup::ValueOptionGroup(QWidget &parent, const QString &objectName,
                                   const QString &caption, double left, double top, double width,
                                   double optionLeft, double optionWidth,
                                   std::initializer_list<Option> options)
{
    // The area gets a fixed size, so its height is taken from the lowest option: tops of 240, 600
    // and 960 give 960 + 255 = 1215. The starting value keeps room for the caption even if the
    // option list is empty.
    double height = OptionHeight;
    for (const Option &o : options)
        height = std::max(height, o.top + OptionHeight);
    auto *area = new QWidget(&parent);
    area->setObjectName(objectName);
    placeTwips(*area, left, top, width, height);
    form::addLabel(*area, caption, 0, 0, width);

    // Parented to the area like the buttons themselves, so all of them are destroyed with it; the
    // pointers kept in this object are valid only as long as the area lives.
    m_buttons = new QButtonGroup(area);
    for (const Option &o : options) {
        auto *button = new QRadioButton(
            QCoreApplication::translate("quorvel::ValueOptionGroup", o.caption), area);
        button->setObjectName(QString::fromLatin1(o.objectName));
        placeTwips(*button, optionLeft, o.top, optionWidth, OptionHeight);
        m_buttons->addButton(button);
        m_options.emplace_back(o.value, button);
    }
}

// Sets every button in one pass, which also removes the previous choice. A value without an
// option, such as 5 among 0, 1 and 2, therefore leaves the whole group unchecked.
void ValueOptionGroup::select(qint16 value)
{
    // An exclusive group keeps its checked button; clearing it needs the rule lifted.
    m_buttons->setExclusive(false);
    for (const auto &[optionValue, button] : m_options)
        button->setChecked(optionValue == value);
    // Without this, a later click would leave the previously checked button on as well.
    m_buttons->setExclusive(true);
}

std::optional<qint16> ValueOptionGroup::selected() const
{
    for (const auto &[value, button] : m_options)
        if (button->isChecked())
            return value;
    return std::nullopt;
}

// ---- frmPlotOpt2DC ---------------------------------------------------------------------------

frmPlotOpt2DC::frmPlotOpt2DC(HostServices &host, QWidget *parent)
    : PlotOptionsDialog(host, tr("2D Contour Plot"), 4665, 4890, 4455, 4095, parent)
    , m_tdist(addNumberField(QStringLiteral("tdist"), tr("Interval "), 1320, 360, 495, 4,
                             [] {
                                 // These limits do not depend on the wafer, so the callback
                                 // captures nothing.
                                 return Bounds{0.009, 1000.0};
                             }))
    , m_drawPlot(frame(), QStringLiteral("fraDrawPlot"), tr("Draw Plot:"), 120, 720, 2535, 1080,
                 1455,
                 {{QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "colored"), "optColored",
                   ColorPlot, 240},
                  {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "black/white"), "optBlackWhite",
                   BWhitePlot, 600}})
    , m_resolution(
          frame(), QStringLiteral("fraResolution"), tr("Plot Resolution:"), 120, 2280, 2040, 1080,
          960,
          {{QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "Auto"), "optAuto", Automatic, 240},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "Low"), "optLow", LowQuality, 600},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "High"), "optHigh", HighQuality, 960}})
    , m_markSites(
          frame(), QStringLiteral("fraMarkSites"), tr("Marked Sites:"), 2160, 2280, 2175, 960, 1215,
          {{QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "exact"), "optExact", Exact, 240},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "converted"), "optConverted", Converted,
            570},
           {QT_TRANSLATE_NOOP("quorvel::ValueOptionGroup", "none"), "optNone", None, 960}})
{
    form::addLabel(frame(), tr("Interval:"), 120, 360, 1095);
    form::addLabel(frame(), QStringLiteral("%"), 1920, 360, 375);
    addButtons(2040, 3360, 4440);
}

void frmPlotOpt2DC::SetValues(const wafer &data, qint16 markSites, qint16 reso, qint16 plotColored,
                              float dist, Color backColor)
{
    setDataSet(data);
    setFieldValue(m_tdist, dist);
    m_markSites.select(markSites);
    // Any non-zero value has to be mapped to ColorPlot first: that constant is -1, so passing on a
    // 1 unchanged would match no button and clear the group.
    m_drawPlot.select(plotColored != 0 ? ColorPlot : BWhitePlot);
    m_resolution.select(reso);
    setBackColorGiven(backColor);
}

float frmPlotOpt2DC::GetDist() const
{
    return m_tdist.current;
}

qint16 frmPlotOpt2DC::GetShowColor() const
{
    // An empty optional compares unequal to ColorPlot, so a group without a selection answers
    // BWhitePlot.
    return m_drawPlot.selected() == ColorPlot ? ColorPlot : BWhitePlot;
}

qint16 frmPlotOpt2DC::GetReso() const
{
    // The fallback 0 is also the value of "Low", so a caller cannot tell the two cases apart.
    return m_resolution.selected().value_or(0);
}

qint16 frmPlotOpt2DC::GetMarkeSites() const
{
    // Here 0 belongs to no option, so it clearly means that none is selected.
    return m_markSites.selected().value_or(0);
}

} // namespace quorvel
