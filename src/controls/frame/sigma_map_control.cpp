/*
 * Adds the sigma range and three interval colors to a map control. The colors live in the wafer
 * data as floats and are converted on each read and write, while the range is a member that goes
 * into the legend and the printed output. Setters store first and then announce the property by
 * name, and the persisted entries use the same property names.
 */
#include <QuorvelPlots/sigma_map_control.h>

#include "frame/change_notices.h"

#include "print/print_wafer.h"

#include "frame/color_list.h"
#include "frame/legend_panel.h"

#include <array>
#include <cstddef>

namespace quorvel {

SigmaMapControl::SigmaMapControl(FrameTraits traits, QWidget *parent)
    : MapPlotControl(std::move(traits), parent)
{
    legendPanel().setSigmaSigns(true);
}

void SigmaMapControl::setSigmaRange(float range)
{
    // Written as a test for greater than zero, so NaN takes the default too, as do zero and
    // negative values.
    m_sigmaRange = range > 0.0f ? range : DefaultSigmaRange;
    optionChanged("SigmaRange");
}

quint32 SigmaMapControl::IntervalColor0() const
{
    return colorFromSingle(data().ColS1);
}

quint32 SigmaMapControl::IntervalColor1() const
{
    return colorFromSingle(data().ColS2);
}

quint32 SigmaMapControl::IntervalColor2() const
{
    return colorFromSingle(data().ColS3);
}

void SigmaMapControl::setIntervalColor0(quint32 color)
{
    // The color goes into the data before the notice, so whoever reacts to the notice already
    // reads the new value.
    mutableData().ColS1 = singleFromColor(color);
    optionChanged("IntervalColor0");
}

void SigmaMapControl::setIntervalColor1(quint32 color)
{
    mutableData().ColS2 = singleFromColor(color);
    optionChanged("IntervalColor1");
}

void SigmaMapControl::setIntervalColor2(quint32 color)
{
    mutableData().ColS3 = singleFromColor(color);
    optionChanged("IntervalColor2");
}

QList<QColor> SigmaMapControl::intervalColors() const
{
    return {resolvedColor(IntervalColor0()), resolvedColor(IntervalColor1()),
            resolvedColor(IntervalColor2())};
}

void SigmaMapControl::setIntervalColors(const QList<QColor> &colors)
{
    using Setter = void (SigmaMapControl::*)(quint32);
    // The order of the table ties list positions to fields: the first color goes to ColS1, the
    // third to ColS3.
    constexpr std::array<Setter, 3> setters = {&SigmaMapControl::setIntervalColor0,
                                               &SigmaMapControl::setIntervalColor1,
                                               &SigmaMapControl::setIntervalColor2};
    // The loop runs over the list's length, so the count is checked first; at() would throw for a
    // fourth color.
    checkColorCount(colors, setters.size());
    // The batch lives until the function returns and so spans the notices of all the setter calls.
    const TwinNoticeBatch batch(*this);
    for (std::size_t i = 0; i < static_cast<std::size_t>(colors.size()); ++i)
        (this->*setters.at(i))(colorValue(colors[static_cast<qsizetype>(i)]));
}

void SigmaMapControl::applySigmaRangeDefault()
{
    // Only an exact zero is replaced, and through the setter, so that the change is announced.
    if (m_sigmaRange == 0.0f)
        setSigmaRange(DefaultSigmaRange);
}

void SigmaMapControl::fillSigmaLegend()
{
    // The rows are written into the legend model before the panel is shown and a repaint
    // requested.
    mutableData().scale_sigma(legendModel(), m_sigmaRange);
    showLegend();
    update();
}

PersistedProperty SigmaMapControl::sigmaRangeEntry() const
{
    // The prefix follows the key here, whereas the color keys begin with it; changing either order
    // would miss stored values.
    return {QStringLiteral("StdSigRange") + traits().prefix, "SigmaRange",
            QVariant::fromValue(DefaultSigmaRange)};
}

std::vector<PersistedProperty> SigmaMapControl::persistedColors() const
{
    // A freshly built wafer supplies the default colors, so they follow its initial values without
    // a second list here.
    const wafer defaults;
    const QString &p = traits().prefix;
    return {
        {p + QStringLiteral("InterCol0"), "IntervalColor0",
         QVariant::fromValue(colorFromSingle(defaults.ColS1))},
        {p + QStringLiteral("InterCol1"), "IntervalColor1",
         QVariant::fromValue(colorFromSingle(defaults.ColS2))},
        {p + QStringLiteral("InterCol2"), "IntervalColor2",
         QVariant::fromValue(colorFromSingle(defaults.ColS3))},
    };
}

qint16 SigmaMapControl::PrintLegend(float left, float top)
{
    // The lambda refers to the arguments by reference and is valid only during this call.
    return printBlockWith(
        [&](PrintWafer &printer) { printer.DrawSigmaLegend(data(), left, top, m_sigmaRange); });
}

qint16 SigmaMapControl::PrintLegend_No_Frame(float left, float top)
{
    return printBlockWith([&](PrintWafer &printer) {
        printer.DrawSigmaLegend_No_Frame(data(), left, top, m_sigmaRange);
    });
}

} // namespace quorvel
