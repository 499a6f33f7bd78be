#include <QuorvelPlots/figure_title.h>

#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The fraction digits that show \a v to \a digits significant digits (none for 0).
int decimalsFor(double v, int digits)
{
    if (v == 0.0 || !std::isfinite(v))
        return 0;
    const int magnitude = toInt32(std::floor(std::log10(std::fabs(v))));
    return std::clamp(digits - 1 - magnitude, 0, 15);
}

std::string withUnit(double v, int decimals, std::string_view unit)
{
    std::string text = tickLabel(v, decimals);
    if (!unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

} // namespace

std::string statisticsTitle(const wafer &data, std::string_view unit)
{
    const std::int32_t n = toInt32(data.GetNop());
    std::string title = "N " + std::to_string(n);
    if (n < 1)
        return title;
    constexpr std::string_view gap = "   ";
    const double sigma = data.StdDev;
    const int sigmaDecimals = decimalsFor(sigma, 3);
    const int meanDecimals =
        sigma > 0.0 ? std::min(sigmaDecimals + 1, 15) : decimalsFor(data.mean, 6);
    title += std::string(gap) + "mean " + withUnit(data.mean, meanDecimals, unit);
    if (n < 2)
        return title;
    title += std::string(gap) + "\u03C3 " + withUnit(sigma, sigmaDecimals, unit);
    // Relative to a mean near zero (a difference map) a percentage says nothing: it is shown
    // while sigma is at most the mean.
    if (data.mean > 0.0 && sigma <= data.mean) {
        const double percent = sigma / data.mean * 100.0;
        title += " (" + tickLabel(percent, decimalsFor(percent, 2)) + " %)";
    }
    const double range = double{data.maxi} - double{data.mini};
    title += std::string(gap) + "range " + withUnit(range, decimalsFor(range, 3), unit);
    return title;
}

} // namespace quorvel
