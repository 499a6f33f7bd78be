#include <QuorvelPlots/axis_ticks.h>

#include <QuorvelPlots/numeric.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quorvel {

namespace {

// A span below this fraction of the values' magnitude has no ticks to tell apart (a double
// holds about 16 digits); it also keeps every tick index far below 2^53.
constexpr double flatFraction = 1e-12;

// Ranges of values below tinyMagnitude are ticked scaled up by 10^tinyScaleDecimals.
constexpr double tinyMagnitude = 1e-200;
constexpr double tinyScale = 1e200;
constexpr int tinyScaleDecimals = 200;

// Exact powers of ten up to 10^22; beyond, std::pow's nearest double.
double powerOfTen(int e)
{
    return std::pow(10.0, e);
}

// A nice step, mantissa × 10^exponent, kept apart so that the ticks are computed as
// (index × mantissa) scaled by the power: 3 × 0.1 would read 0.30000000000000004.
struct Step {
    double mantissa;
    int exponent;

    double value() const { return mantissa * powerOfTen(exponent); }
    double scaled(double m) const
    {
        // Dividing is exact for the powers up to 10^22; below 10^-300 the power to divide by
        // would overflow.
        return exponent >= 0 || exponent < -300 ? m * powerOfTen(exponent)
                                                : m / powerOfTen(-exponent);
    }
    int decimals() const
    {
        const int extra = mantissa == 2.5 ? 1 : 0;
        return std::max(0, extra - exponent);
    }
};

struct TickRange {
    double first; // index of the first tick (a whole number)
    double last;  // index of the last tick
    double count() const { return last - first + 1.0; }
};

TickRange tickRange(double lo, double hi, const Step &step)
{
    const double s = step.value();
    // A tick a hair outside the range by rounding still counts as on its end.
    const double tolerance = 1e-9;
    return {std::ceil(lo / s - tolerance), std::floor(hi / s + tolerance)};
}

int significantDecimals(double v)
{
    if (v == 0.0)
        return 0;
    const int magnitude = toInt32(std::floor(std::log10(std::fabs(v))));
    return std::clamp(5 - magnitude, 0, 400);
}

AxisTicks flatTicks(double v)
{
    AxisTicks ticks;
    ticks.values.push_back(v + 0.0); // + 0.0 turns -0 into 0
    // Six significant digits, less the zeros at the end: 5878.2 shows as "5878.2".
    int decimals = significantDecimals(v);
    std::string label = tickLabel(v, decimals);
    while (decimals > 0 && label.back() == '0') {
        label.pop_back();
        --decimals;
    }
    ticks.decimals = decimals;
    return ticks;
}

} // namespace

AxisTicks niceTicks(double lo, double hi, int maxTicks, int minTicks)
{
    if (!std::isfinite(lo) || !std::isfinite(hi))
        throw InvalidArgumentError("niceTicks: the range " + numberText(lo) + " .. " +
                                   numberText(hi) + " is not finite");
    if (maxTicks < 2 || maxTicks > 1000)
        throw InvalidArgumentError("niceTicks: " + std::to_string(maxTicks) +
                                   " ticks; use 2 to 1000");
    if (minTicks < 1 || minTicks > 1000)
        throw InvalidArgumentError("niceTicks: at least " + std::to_string(minTicks) +
                                   " ticks; use 1 to 1000");
    if (lo > hi)
        std::swap(lo, hi);
    // Half the span, which does not overflow for the widest range of doubles.
    const double halfSpan = hi / 2.0 - lo / 2.0;
    const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
    if (!(halfSpan > magnitude * flatFraction / 2.0))
        return flatTicks(lo == hi ? lo : lo / 2.0 + hi / 2.0);
    if (magnitude < tinyMagnitude) {
        // Steps this small would be subnormal and lose their digits: tick the range scaled up
        // and scale the ticks back.
        AxisTicks ticks = niceTicks(lo * tinyScale, hi * tinyScale, maxTicks, minTicks);
        for (double &v : ticks.values)
            v = std::clamp(v / tinyScale, lo, hi);
        ticks.step /= tinyScale;
        ticks.decimals += tinyScaleDecimals;
        return ticks;
    }

    // Start a decade below the step that would give maxTicks ticks and take the first nice
    // step whose ticks fit: the smallest, so the most ticks within the limit. Fewer than
    // minTicks go back to finer steps, the first that gives that many; it may give a few more
    // than maxTicks.
    constexpr std::array<double, 4> mantissas = {1.0, 2.0, 2.5, 5.0};
    int exponent = toInt32(std::floor(std::log10(halfSpan) + std::log10(2.0 / maxTicks))) - 1;
    std::size_t mantissa = 0;
    while (tickRange(lo, hi, {mantissas[mantissa], exponent}).count() > maxTicks) {
        if (++mantissa == mantissas.size()) {
            mantissa = 0;
            ++exponent;
        }
    }
    while (tickRange(lo, hi, {mantissas[mantissa], exponent}).count() < minTicks) {
        if (mantissa == 0) {
            mantissa = mantissas.size();
            --exponent;
        }
        --mantissa;
    }
    const Step step{mantissas[mantissa], exponent};
    const TickRange range = tickRange(lo, hi, step);
    AxisTicks ticks;
    const std::int32_t count = toInt32(range.count());
    for (std::int32_t j = 0; j < count; ++j) {
        const double k = range.first + j;
        ticks.values.push_back(std::clamp(step.scaled(k * step.mantissa), lo, hi) + 0.0);
    }
    ticks.step = step.value();
    ticks.decimals = step.decimals();
    return ticks;
}

std::string tickLabel(double value, int decimals)
{
    if (!std::isfinite(value))
        throw InvalidArgumentError("tickLabel: " + numberText(value) + " is not a finite number");
    if (decimals < 0 || decimals > 400)
        throw InvalidArgumentError("tickLabel: " + std::to_string(decimals) +
                                   " decimals; use 0 to 400");
    // The largest double has 309 integer digits.
    std::string text(312 + static_cast<std::size_t>(decimals), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc{})
        throw InvalidArgumentError("tickLabel: " + numberText(value) + " does not format");
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

} // namespace quorvel
