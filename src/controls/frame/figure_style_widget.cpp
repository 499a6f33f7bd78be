// The modern style's properties the controls and the gallery share: their values, checks and
// signals; what a new value does is the derived widget's.

#include <QuorvelPlots/figure_style_widget.h>

#include "frame/modern_style.h"
#include <QuorvelPlots/numeric.h>

#include <cstring>
#include <string>

namespace quorvel {

namespace {

// Stores \a value in \a field; true when it differs from the value before.
template <typename T> bool replace(T &field, const T &value)
{
    // Compared before the assignment, which would otherwise make the two equal: 8 over 8 gives
    // false, 10 over 8 true. A NaN differs even from itself, so storing one counts as a change.
    const bool changed = !(field == value);
    field = value;
    return changed;
}

} // namespace

FigureStyleWidget::FigureStyleWidget(QWidget *parent)
    : QWidget(parent)
    , m_properties(std::make_unique<ModernStyleProperties>())
{
}

// Defined where modern_style.h is included, since unique_ptr can delete only a complete
// ModernStyleProperties.
FigureStyleWidget::~FigureStyleWidget() = default;

FigureStyle FigureStyleWidget::figureStyle() const
{
    return m_properties->style;
}

void FigureStyleWidget::setFigureStyle(FigureStyle style)
{
    // An enum class can carry a number cast to it, so the value is checked before it is stored;
    // after the throw the old style still stands and figureStyleSet is not called.
    if (style != FigureStyle::Classic && style != FigureStyle::Modern)
        throw InvalidArgumentError("FigureStyle takes Classic or Modern, not " +
                                   std::to_string(static_cast<int>(style)));
    // The argument is evaluated first, so the new value is already stored when figureStyleSet
    // runs. An equal value reaches it too, with false.
    figureStyleSet("FigureStyle", replace(m_properties->style, style));
}

QString FigureStyleWidget::Unit() const
{
    return m_properties->unit;
}

void FigureStyleWidget::setUnit(const QString &unit)
{
    figureStyleSet("Unit", replace(m_properties->unit, unit));
}

QString FigureStyleWidget::colorMap() const
{
    return m_properties->colorMap;
}

void FigureStyleWidget::setColorMap(const QString &name)
{
    // The names are matched whatever their case, and kept as the color maps spell them.
    const QString spelled = name.toLower();
    // Checked and compared in lower case, so a name that differs only in case is no change. If the
    // check throws, the old map stays.
    checkColorMap(spelled);
    figureStyleSet("ColorMap", replace(m_properties->colorMap, spelled));
}

int FigureStyleWidget::ColorBands() const
{
    return m_properties->colorBands;
}

void FigureStyleWidget::setColorBands(int bands)
{
    checkColorBands(bands);
    figureStyleSet("ColorBands", replace(m_properties->colorBands, bands));
}

QString FigureStyleWidget::colorLimits() const
{
    return m_properties->colorLimits;
}

void FigureStyleWidget::setColorLimits(const QString &limits)
{
    checkColorLimits(limits);
    figureStyleSet("ColorLimits", replace(m_properties->colorLimits, limits));
}

double FigureStyleWidget::DivergingCentre() const
{
    return m_properties->divergingCentre;
}

void FigureStyleWidget::setDivergingCentre(double centre)
{
    checkDivergingCentre(centre);
    figureStyleSet("DivergingCentre", replace(m_properties->divergingCentre, centre));
}

bool FigureStyleWidget::ShowStatisticsTitle() const
{
    return m_properties->showStatisticsTitle;
}

void FigureStyleWidget::setShowStatisticsTitle(bool shown)
{
    figureStyleSet("ShowStatisticsTitle", replace(m_properties->showStatisticsTitle, shown));
}

// Compares the characters, not the pointers, and case counts: the name must be spelled as the
// setters pass it to figureStyleSet, and any other emits nothing. The value is read from the
// stored properties, so the call must come after the store. A new property needs its own branch
// here.
void FigureStyleWidget::emitFigureStyleSignal(const char *property)
{
    const ModernStyleProperties &p = *m_properties;
    const auto is = [property](const char *name) { return std::strcmp(property, name) == 0; };
    if (is("FigureStyle"))
        emit FigureStyleChanged(p.style);
    else if (is("Unit"))
        emit UnitChanged(p.unit);
    else if (is("ColorMap"))
        emit ColorMapChanged(p.colorMap);
    else if (is("ColorBands"))
        emit ColorBandsChanged(p.colorBands);
    else if (is("ColorLimits"))
        emit ColorLimitsChanged(p.colorLimits);
    else if (is("DivergingCentre"))
        emit DivergingCentreChanged(p.divergingCentre);
    else if (is("ShowStatisticsTitle"))
        emit ShowStatisticsTitleChanged(p.showStatisticsTitle);
}

// Resolved anew at each call from the current properties and the given data.
ModernStyleSettings FigureStyleWidget::modernStyle(const wafer &data) const
{
    return resolveModernStyle(*m_properties, data);
}

} // namespace quorvel
