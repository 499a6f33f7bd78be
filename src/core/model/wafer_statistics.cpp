/*
 * Condenses the statistics that wafer::MaxMin() computes into a single-precision summary.
 */
#include <QuorvelPlots/wafer_statistics.h>

#include <QuorvelPlots/wafer.h>

#include <cmath>

namespace quorvel {

WaferStatistics statisticsOf(const wafer &data)
{
    WaferStatistics s;
    s.mean = toSingle(data.mean);
    s.stdDev = toSingle(data.StdDev);
    // Relative to the mean, and 0 when the mean is not above zero.
    s.stdDevPercent = data.mean > 0.0 ? toSingle(std::fabs(data.StdDev / data.mean) * 100.0) : 0.0f;
    s.maximum = data.maxi;
    s.minimum = data.mini;
    s.range = data.maxi - data.mini;
    const float sum = data.mini + data.maxi;
    s.hiLo = sum != 0.0f ? std::fabs((data.maxi - data.mini) / sum) * 100.0f : 0.0f;
    return s;
}

} // namespace quorvel
