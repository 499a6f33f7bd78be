/*
 * Sorts values into colors in two ways: ten equal intervals counted down from the top of a range,
 * or three classes around the mean. The range comes from the plot limits. The interval or class
 * then picks one of the data set's color fields.
 */
#include "draw/color_scale.h"

#include <QuorvelPlots/wafer.h>

namespace quorvel {

PlotRange plotRange(const wafer &data)
{
    if (data.maximal == data.maxi && data.minimal == data.mini)
        return spanPlotRange(data.minimal, data.maximal);
    return fixedPlotRange(data.minimal, data.maximal);
}

PlotRange fixedPlotRange(float lower, float upper)
{
    // Limits 0 and 80 give e = 10 and a range of -10 to 90 in steps of 10, so interval 1 starts at
    // 80 and interval 10 lies below 0.
    const float e = (upper - lower) / 8.0f;
    PlotRange r = spanPlotRange(lower - e, upper + e);
    r.limitsInForce = true;
    return r;
}

PlotRange spanPlotRange(float lowest, float highest)
{
    PlotRange r;
    r.lo = lowest;
    r.hi = highest;
    r.step = (r.hi - r.lo) / 10.0f;
    return r;
}

float mapFloor(float lo, float hi)
{
    if (hi != lo)
        return toSingle(double{lo} - 0.1 * (double{hi} - lo));
    return toSingle(double{lo} * (lo >= 0.0f ? 0.9 : 1.1) - 0.001);
}

int intervalIndex(double q, double top, double step)
{
    for (int k = 1; k <= 9; ++k) {
        // A q below the ninth boundary, or one that is not a number, fails every test and ends in
        // 10.
        if (q >= top - k * step)
            return k;
    }
    return 10;
}

int intervalOf(double v, const PlotRange &range)
{
    // With a step of 0 the loop would put the shared value in interval 1.
    if (range.isFlat())
        return 6;
    return intervalIndex(v, range.hi, range.step);
}

Color intervalColor(const wafer &data, int interval)
{
    const float colors[10] = {data.col1, data.col2, data.col3, data.col4, data.col5,
                              data.col6, data.col7, data.col8, data.col9, data.col10};
    const int k = interval < 1 ? 1 : (interval > 10 ? 10 : interval);
    return colorFromSingle(colors[k - 1]);
}

SigmaClass sigmaClassOf(double v, const wafer &data, float k)
{
    if (data.maxi == data.mini)
        return SigmaClass::Within;
    // Both tests are strict, so a value exactly on a bound is Within.
    if (v < data.mean - k * data.StdDev)
        return SigmaClass::Below;
    if (v > data.mean + k * data.StdDev)
        return SigmaClass::Above;
    return SigmaClass::Within;
}

Color sigmaColor(const wafer &data, SigmaClass cls)
{
    switch (cls) {
    case SigmaClass::Above:
        return colorFromSingle(data.ColS1);
    case SigmaClass::Below:
        return colorFromSingle(data.ColS3);
    case SigmaClass::Within:
        break;
    }
    return colorFromSingle(data.ColS2);
}

} // namespace quorvel
