/*
 * Gives the ten separate color members of the wafer data one index, 0 to 9, and converts between
 * their stored floats and quint32 colors. One slot number picks the same color in the field, value
 * and name tables, so their orders must agree. The list functions go through the single-color
 * accessors, and the persisted entries take their defaults from a fresh wafer.
 */
#include <QuorvelPlots/interval_color_control.h>

#include "frame/change_notices.h"

#include "frame/color_list.h"
#include "print/print_wafer.h"

#include <array>
#include <string>

namespace quorvel {

namespace {

constexpr std::size_t IntervalCount = 10;

// The pointers lead into w and hold only while it lives, so the caller writes through one at once.
std::array<float *, IntervalCount> colorFields(wafer &w)
{
    return {&w.col1, &w.col2, &w.col3, &w.col4, &w.col5,
            &w.col6, &w.col7, &w.col8, &w.col9, &w.col10};
}

std::array<float, IntervalCount> colorValues(const wafer &w)
{
    return {w.col1, w.col2, w.col3, w.col4, w.col5, w.col6, w.col7, w.col8, w.col9, w.col10};
}

const std::array<const char *, IntervalCount> &propertyNames()
{
    static const std::array<const char *, IntervalCount> names = {
        "IntervalColor0", "IntervalColor1", "IntervalColor2", "IntervalColor3", "IntervalColor4",
        "IntervalColor5", "IntervalColor6", "IntervalColor7", "IntervalColor8", "IntervalColor9"};
    return names;
}

/*! \brief \a index as the place of an interval color; raises SubscriptError outside 0 .. 9. */
std::size_t intervalSlot(int index)
{
    // Checked while still signed: -1 cast to std::size_t first would become a huge index.
    if (index < 0 || index >= static_cast<int>(IntervalCount))
        throw SubscriptError("interval color " + std::to_string(index) +
                             " does not exist; the colors are 0 to 9");
    return static_cast<std::size_t>(index);
}

} // namespace

quint32 IntervalColorControl::IntervalColor(int index) const
{
    return colorFromSingle(colorValues(data())[intervalSlot(index)]);
}

void IntervalColorControl::setIntervalColor(int index, quint32 color)
{
    // A bad index raises here, before mutableData() is called, so nothing is stored or reported.
    const std::size_t slot = intervalSlot(index);
    *colorFields(mutableData())[slot] = singleFromColor(color);
    optionChanged(propertyNames()[slot]);
}

QList<QColor> IntervalColorControl::intervalColors() const
{
    QList<QColor> colors;
    for (std::size_t i = 0; i < IntervalCount; ++i)
        colors.append(resolvedColor(IntervalColor(static_cast<int>(i))));
    return colors;
}

void IntervalColorControl::setIntervalColors(const QList<QColor> &colors)
{
    // Checked before the loop: an eleventh color would raise in setIntervalColor only after ten
    // had been stored.
    checkColorCount(colors, IntervalCount);
    const TwinNoticeBatch batch(*this);
    for (qsizetype i = 0; i < colors.size(); ++i)
        setIntervalColor(static_cast<int>(i), colorValue(colors[i]));
}

PlotControl::PrintResult IntervalColorControl::printIntervalLegend(float left, float top)
{
    return printBlockWith(
        [&](PrintWafer &printer) { printer.DrawColoredLegend(data(), left, top); });
}

std::vector<PersistedProperty> IntervalColorControl::persistedColors() const
{
    const std::array<float, IntervalCount> defaults = colorValues(wafer());
    std::vector<PersistedProperty> list;
    // For i = 0 the prefix plus "InterCol0" is paired with the property "IntervalColor0".
    for (std::size_t i = 0; i < IntervalCount; ++i)
        list.push_back({traits().prefix + QStringLiteral("InterCol%1").arg(i), propertyNames()[i],
                        QVariant::fromValue(colorFromSingle(defaults[i]))});
    return list;
}

} // namespace quorvel
