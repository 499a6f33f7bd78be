#include "render1d/histogram_counts.h"

#include "draw/color_scale.h"
#include "model/steps.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace quorvel {

float standardNormal(float z)
{
    // pi as a single, as the data set holds it.
    constexpr float pi = std::numbers::pi_v<float>;
    return toSingle(std::exp(-double{z} * z / 2.0) / std::sqrt(2.0 * pi));
}

float normalDensity(float x, double mean, double stdDev)
{
    return standardNormal(toSingle(checkedDivide(x - mean, stdDev)));
}

std::int16_t HistogramCounts::countOf(std::int32_t k) const
{
    if (k < 1 || k > classTotal())
        throw SubscriptError("histogram class " + std::to_string(k) + " is not among the " +
                             std::to_string(counts.size()) + " classes");
    return counts[static_cast<std::size_t>(k - 1)];
}

double HistogramCounts::relativeHeight(double x) const
{
    return checkedDivide(gaussMax, maxHauf) * normalDensity(toSingle(x), mean, stdDev);
}

double HistogramCounts::along(double x, double length) const
{
    return checkedDivide(length * (x - floor), double{maximal} - floor);
}

namespace {

/*! \brief The class counts of the site values, and the count axis at the highest of them. */
void countClasses(HistogramCounts &c, StepRunner<void (*)()> &step, const wafer &data,
                  float classes)
{
    const float maximal = data.maximal;
    const float minimal = data.minimal;
    // The floor lies below maximal also for a flat data set, so that it has a class width.
    step([&] { c.floor = maximal != minimal ? minimal : mapFloor(minimal, maximal); });
    step([&] {
        const std::int16_t total = toInt16(classes);
        if (total < 1)
            throw InvalidArgumentError("a histogram needs at least one class, not " +
                                       numberText(classes));
        c.counts.assign(static_cast<std::size_t>(total), 0);
    });
    const auto increment = [&c](std::int32_t k) {
        c.countOf(k); // raises SubscriptError for a class that does not exist
        ++c.counts[static_cast<std::size_t>(k - 1)];
    };
    if (!c.counted)
        return;

    c.gaussMax = 1.0f;
    step([&] { c.classWidth = toSingle(checkedDivide(double{maximal} - c.floor, classes)); });
    const std::int32_t sites = wafer::siteCountFor(data.GetNop());
    for (std::int32_t i = 1; i <= sites; ++i) {
        step([&] {
            float x = 0, y = 0;
            const float v = data.GetGridValue(static_cast<std::int16_t>(i), x, y);
            if (c.floor < v && v < maximal) {
                // Halves to even: a value on an inner boundary F + j·w goes to class j for an
                // even j and to class j + 1 for an odd one.
                const double position = checkedDivide(double{v} - c.floor, c.classWidth) + 0.5;
                // Only rounding can carry a value below maximal past the last class.
                increment(std::min(toInt32(position), c.classTotal()));
            } else if (v == c.floor) {
                increment(1);
            } else if (v == maximal) {
                increment(c.classTotal());
            }
        });
    }
    c.maxHauf = 0;
    if (!c.counts.empty())
        c.maxHauf = *std::max_element(c.counts.begin(), c.counts.end());
}

/*! \brief The Gauss curve's peak, and the count axis raised to it where it is higher. */
void scaleGauss(HistogramCounts &c, StepRunner<void (*)()> &step, float sites)
{
    if (c.stdDev == 0.0)
        return;
    double d = 0;
    step([&] {
        // The expected count of the class centred on the mean: the density summed over half a
        // class on each side, in ten steps.
        d = checkedDivide(c.classWidth, c.stdDev) / 2.0 / 10.0;
        float sum = 0.0f;
        for (int j = 0; j <= 10; ++j)
            sum = toSingle(double{sum} + standardNormal(toSingle(j * d)));
        c.gaussMax = sum;
    });
    step([&] { c.gaussMax = toSingle(c.gaussMax * 2.0 * d * sites); });
    step([&] {
        if (c.maxHauf < c.gaussMax)
            c.maxHauf = toInt16(c.gaussMax);
    });
    // The density peaks near 0.4: gaussMax / maxHauf · density(mean) is the expected count
    // relative to the top of the count axis.
    step([&] { c.gaussMax = toSingle(c.gaussMax / 0.4); });
}

} // namespace

HistogramCounts countHistogram(const wafer &data, float classes)
{
    HistogramCounts c;
    c.maximal = data.maximal;
    c.mean = data.mean;
    c.stdDev = data.StdDev;
    c.maxHauf = data.maxHauf;
    c.gaussMax = data.GaussMax;
    c.counted = data.GetNop() > 3.0f;
    StepRunner<void (*)()> step([] {});
    countClasses(c, step, data, classes);
    scaleGauss(c, step, data.GetNop());
    c.failedSteps = step.failures();
    return c;
}

} // namespace quorvel
