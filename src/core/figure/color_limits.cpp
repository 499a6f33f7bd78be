/*
 * Reads a pair of color limits from text and later turns them into two numbers for a given data
 * set. Parsing keeps each side symbolic, as a number, a percentile or a multiple of sigma from the
 * mean, so one parsed pair can be resolved against different data. Every failure raises
 * InvalidArgumentError, and a resolved pair is finite with the lower limit strictly below the
 * upper.
 */
#include <QuorvelPlots/color_limits.h>

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

namespace {

constexpr std::string_view accepted =
    "use LO,HI with each side a number, pN (a percentile, 0 to 100), mean, mean-Ks or "
    "mean+Ks (K sigmas), e.g. 5850,5910, p1,p99 or mean-3s,mean+3s";

// Never returns, which is why parseColorLimits can dereference its optionals right after the
// checks.
[[noreturn]] void rejectLimits(std::string_view text, const std::string &why)
{
    throw InvalidArgumentError(quotedText(text) + " " + why + "; " + std::string(accepted));
}

std::string_view trimmed(std::string_view s)
{
    // Text of only spaces and tabs gives an empty view, which parseSide then refuses.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A finite number as parseDecimal reads it, without the spaces it allows around: "p 1" and
// "mean-3 s" are no limits.
std::optional<double> finiteNumber(std::string_view s)
{
    if (s.empty() || s != trimmed(s))
        return std::nullopt;
    const std::optional<double> v = parseDecimal(s);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::optional<ColorLimit> parseSide(std::string_view side)
{
    if (side.starts_with('p')) {
        const std::optional<double> p = finiteNumber(side.substr(1));
        // The sign test is needed besides the range test, since "p-0" is not below 0. Reading
        // side[1] is valid here because a bare "p" has already failed as an empty number.
        if (!p || *p < 0.0 || *p > 100.0 || side[1] == '+' || side[1] == '-')
            return std::nullopt;
        return ColorLimit{ColorLimit::Kind::Percentile, *p};
    }
    if (side.starts_with("mean")) {
        const std::string_view rest = side.substr(4);
        if (rest.empty())
            return ColorLimit{ColorLimit::Kind::Mean, 0.0};
        // Passing this test means rest has at least two characters, a sign and the "s", so the
        // size - 2 below cannot wrap around.
        if ((rest.front() != '-' && rest.front() != '+') || !rest.ends_with('s'))
            return std::nullopt;
        const std::string_view k = rest.substr(1, rest.size() - 2);
        const std::optional<double> sigmas = finiteNumber(k);
        // The sign before K is already taken, so "mean--3s" is refused. For "mean-s" k is empty,
        // and the first test stops before front() is called.
        if (!sigmas || k.front() == '+' || k.front() == '-')
            return std::nullopt;
        // The sign moves into the stored factor: "mean-3s" becomes -3 and plain "mean" 0, so one
        // formula in resolve serves them all.
        return ColorLimit{ColorLimit::Kind::Mean, rest.front() == '-' ? -*sigmas : *sigmas};
    }
    const std::optional<double> v = finiteNumber(side);
    if (!v)
        return std::nullopt;
    return ColorLimit{ColorLimit::Kind::Number, *v};
}

// numpy.percentile's default: linear between the order statistics at p / 100 × (n - 1),
// with numpy's own blend (from the upper neighbour from halfway on), so the results agree
// to the last bit.
double percentile(const std::vector<double> &sorted, double p)
{
    // For the values 10, 20, 30, 40, 50 and p = 90 the position is 3.6, so a = 40, b = 50 and the
    // result is 50 - 10 × 0.4 = 46. The vector must not be empty, or size() - 1 would wrap.
    const double position = p / 100.0 * static_cast<double>(sorted.size() - 1);
    const double below = std::floor(position);
    const auto i = static_cast<std::size_t>(toInt32(below));
    const double t = position - below;
    const double a = sorted[i];
    // At p = 100 the position is the last element, which has no upper neighbour, so the index is
    // held there.
    const double b = sorted[std::min(i + 1, sorted.size() - 1)];
    const double d = b - a;
    return t >= 0.5 ? b - d * (1.0 - t) : a + d * t;
}

} // namespace

ColorLimits parseColorLimits(std::string_view text)
{
    const auto comma = text.find(',');
    // Exactly one comma is accepted, so a decimal comma as in "5,5,6" is refused rather than split
    // at a guess.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        rejectLimits(text, "is not two limits");
    const std::optional<ColorLimit> lo = parseSide(trimmed(text.substr(0, comma)));
    if (!lo)
        rejectLimits(text, "has no lower limit");
    const std::optional<ColorLimit> hi = parseSide(trimmed(text.substr(comma + 1)));
    if (!hi)
        rejectLimits(text, "has no upper limit");
    return {*lo, *hi};
}

std::pair<double, double> resolve(const ColorLimits &limits, std::span<const float> values,
                                  double mean, double sigma)
{
    std::vector<double> sorted;
    const bool anyPercentile = limits.lo.kind == ColorLimit::Kind::Percentile ||
                               limits.hi.kind == ColorLimit::Kind::Percentile;
    // The copy and the sort are made only when a side needs them; numbers and mean limits work
    // without any values.
    if (anyPercentile) {
        sorted.reserve(values.size());
        for (const float v : values) {
            // NaN has to go before the sort, because it breaks the ordering that std::sort
            // requires.
            if (!std::isnan(v))
                sorted.push_back(v);
        }
        if (sorted.empty())
            throw InvalidArgumentError("color limits: a percentile of no values");
        std::sort(sorted.begin(), sorted.end());
    }
    const auto value = [&](const ColorLimit &limit, const char *side) {
        double v = limit.value;
        if (limit.kind == ColorLimit::Kind::Percentile)
            v = percentile(sorted, limit.value);
        else if (limit.kind == ColorLimit::Kind::Mean)
            v = mean + limit.value * sigma;
        // Also catches a mean, a sigma or site values that are infinite or not a number, which
        // parsing could not see.
        if (!std::isfinite(v))
            throw InvalidArgumentError(std::string("color limits: the ") + side +
                                       " limit is not a finite number");
        return v;
    };
    const double lo = value(limits.lo, "lower");
    const double hi = value(limits.hi, "upper");
    // Equal limits are refused too: with a sigma of 0, "mean-3s,mean+3s" gives the mean twice and
    // ends here.
    if (!(lo < hi))
        throw InvalidArgumentError("color limits: the lower limit " + numberText(lo) +
                                   " is not below the upper limit " + numberText(hi));
    return {lo, hi};
}

std::pair<double, double> resolve(const ColorLimits &limits, const wafer &data)
{
    // Takes the mean and sigma stored in the data set; they are not recomputed from the site
    // values.
    return resolve(limits, data.siteValue(), data.mean, data.StdDev);
}

} // namespace quorvel
