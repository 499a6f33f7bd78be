// The modern style's properties of the controls: their checks, their values resolved for the
// data and what setting one does on a control.

#include "frame/modern_style.h"

#include "modern/modern_contour.h"
#include "modern/modern_histogram.h"
#include "modern/modern_map.h"
#include "modern/modern_profile.h"
#include "modern/modern_values.h"
#include "modern/relief_options.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/color_limits.h>
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/wafer.h>

#include <cmath>
#include <cstring>
#include <string>

namespace quorvel {

namespace {

std::string quoted(const QString &text)
{
    return "\"" + text.toStdString() + "\"";
}

} // namespace

ModernMapOptions modernMapOptions(const ModernStyleSettings &settings)
{
    ModernMapOptions options;
    options.colorMap = settings.colorMap;
    options.bands = settings.bands;
    options.limits = std::pair{settings.lo, settings.hi};
    if (settings.colorMap && settings.colorMap->diverging())
        options.centre = settings.centre;
    options.unit = settings.unit.toStdString();
    options.showTitle = settings.showTitle;
    return options;
}

namespace {

/*! \brief \a Options with what every modern figure on a color scale takes from \a settings:
 *         the color map, the limits, the unit and the title line (and the centre and the
 *         bands where the options have them). */
template <typename Options> Options colorScaleOptions(const ModernStyleSettings &settings)
{
    const ModernMapOptions map = modernMapOptions(settings);
    Options options;
    options.colorMap = map.colorMap;
    options.limits = map.limits;
    if constexpr (requires { options.centre; })
        options.centre = map.centre;
    if constexpr (requires { options.bands; })
        options.bands = map.bands;
    options.unit = map.unit;
    options.showTitle = map.showTitle;
    return options;
}

} // namespace

ModernReliefOptions modernReliefOptions(const ModernStyleSettings &settings)
{
    return colorScaleOptions<ModernReliefOptions>(settings);
}

ModernContourOptions modernContourOptions(const ModernStyleSettings &settings)
{
    return colorScaleOptions<ModernContourOptions>(settings);
}

ModernValueOptions modernValueOptions(const ModernStyleSettings &settings)
{
    return colorScaleOptions<ModernValueOptions>(settings);
}

ModernHistogramOptions modernHistogramOptions(const ModernStyleSettings &settings)
{
    ModernHistogramOptions options;
    options.unit = settings.unit.toStdString();
    options.showTitle = settings.showTitle;
    return options;
}

ModernProfileOptions modernProfileOptions(const ModernStyleSettings &settings)
{
    ModernProfileOptions options;
    options.unit = settings.unit.toStdString();
    options.showTitle = settings.showTitle;
    return options;
}

void checkColorMap(const QString &name)
{
    if (!ColorMap::named(name.toStdString()))
        throw InvalidArgumentError("ColorMap takes viridis, cividis, coolwarm or classic, not " +
                                   quoted(name));
}

void checkColorBands(int bands)
{
    if (bands != 0 && (bands < 2 || bands > 64))
        throw InvalidArgumentError(
            "ColorBands takes 0 for a continuous scale or 2 to 64 bands, not " +
            std::to_string(bands));
}

void checkColorLimits(const QString &text)
{
    if (text.isEmpty())
        return;
    try {
        parseColorLimits(text.toStdString());
    } catch (const InvalidArgumentError &e) {
        throw InvalidArgumentError(std::string("ColorLimits: ") + e.what());
    }
}

void checkDivergingCentre(double centre)
{
    if (!std::isfinite(centre))
        throw InvalidArgumentError("DivergingCentre must be a finite number");
}

ModernStyleSettings resolveModernStyle(const ModernStyleProperties &properties, const wafer &data)
{
    ModernStyleSettings settings;
    settings.style = properties.style;
    settings.unit = properties.unit;
    settings.colorMap = &ColorMap::byName(properties.colorMap.toStdString());
    settings.bands = properties.colorBands;
    settings.lo = data.minimal;
    settings.hi = data.maximal;
    if (!properties.colorLimits.isEmpty() && data.GetNop() > 0.0f) {
        const auto [lo, hi] = resolve(parseColorLimits(properties.colorLimits.toStdString()), data);
        settings.lo = lo;
        settings.hi = hi;
    }
    settings.centre = properties.divergingCentre;
    settings.showTitle = properties.showStatisticsTitle;
    return settings;
}

// ---- What PlotControl's modern style properties do -----------------------------------------

void PlotControl::figureStyleSet(const char *property, bool changed)
{
    // Either style draws its own picture: a new one makes the plot stale. The classic drawing
    // does not show the modern options.
    if (std::strcmp(property, "FigureStyle") == 0) {
        if (!changed) {
            markChanged(property);
            return;
        }
        // Each style lays the control out its own way: the modern figure draws its own axes
        // and color bar where the classic one has labels and a legend beside it. The host
        // hears of the new style once the control is laid out for it. The modern figure is
        // drawn at the screen's pixel ratio, the classic one pixel for pixel.
        drawingArea().setFollowsPixelRatio(figureStyle() == FigureStyle::Modern);
        invalidatePlot();
        applyFigureStyleLayout();
        markChanged(property);
        return;
    }
    if (figureStyle() == FigureStyle::Modern)
        optionChanged(property);
    else
        markChanged(property);
}

ModernStyleSettings PlotControl::modernStyle() const
{
    return FigureStyleWidget::modernStyle(data());
}

} // namespace quorvel
