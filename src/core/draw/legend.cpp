/*
 * Fills the legend rows beside a plot, either ten value intervals or three sigma classes. Captions
 * are built from the same range and colors that the interval and class lookups use, so the legend
 * matches the drawing.
 */
#include <QuorvelPlots/legend.h>

#include "draw/color_scale.h"
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/wafer.h>

namespace quorvel {

void wafer::scale_colored(LegendModel &legend) const
{
    fillIntervalLegend(legend, *this, plotRange(*this));
}

void fillIntervalLegend(LegendModel &legend, const wafer &colors, const PlotRange &r)
{
    for (int i = 1; i <= 10; ++i) {
        LegendRow &row = legend[static_cast<std::size_t>(i - 1)];
        const std::string upper = FormatLbl(r.hi - r.step * static_cast<float>(i - 1));
        std::string lower = FormatLbl(r.hi - r.step * static_cast<float>(i));
        // For limits 0 and 80 the range is -10 to 90: row 1 shows only its lower bound 80 and row
        // 10 only its upper bound 0, which hides the widened ends.
        if (r.limitsInForce && i == 1)
            row.caption = lower + " > ";
        else if (r.limitsInForce && i == 10)
            row.caption = " < " + upper;
        else
            row.caption = lower.append(" - ").append(upper);
        row.color = intervalColor(colors, i);
        row.visible = true;
    }
}

void wafer::scale_sigma(LegendModel &legend, float SigmaRange) const
{
    // Hidden first because only rows 0, 2 and 4 are filled below; the others may still hold
    // interval captions.
    for (LegendRow &row : legend)
        row.visible = false;
    const std::string t = FormatAxisValue(SigmaRange, "0.0");
    legend[0] = {">   " + t, sigmaColor(*this, SigmaClass::Above), true};
    legend[2] = {"+-  " + t, sigmaColor(*this, SigmaClass::Within), true};
    legend[4] = {"< - " + t, sigmaColor(*this, SigmaClass::Below), true};
}

} // namespace quorvel
