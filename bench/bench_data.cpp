/*
 * Builds the benchmarks' two data sets without files or random numbers, so repeated runs get the
 * same input. Each loader writes the wafer's geometry first, then passes three coordinate and
 * value arrays to FillWaferData and returns its code unchanged for the caller to compare with
 * LoadOk.
 */
#include "bench_data.h"

#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/sample_data.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace quorvel::bench {

std::int16_t loadSample(wafer &w)
{
    w.WafDiam = 200.0f;
    w.WaferOrigRad = w.WafDiam / 2.0f;
    w.test_diam = 194.0f;
    w.flat_ratio = 0.98f; // a wafer with a flat, as a newly placed control has it
    const SiteArrays sites = sampleWaferData();
    return FillWaferData(FlagFalse, w, sites.x, sites.y, sites.z);
}

LargeSiteArrays largeSiteArrays()
{
    const double goldenAngle = std::numbers::pi * (3.0 - std::sqrt(5.0));
    std::vector<float> xs, ys, zs;
    xs.reserve(LargeSiteCount);
    ys.reserve(LargeSiteCount);
    zs.reserve(LargeSiteCount);
    for (std::int32_t i = 0; i < LargeSiteCount; ++i) {
        // The square root gives every site an equal share of area, about 2.16 mm². The 0.5 keeps
        // the first site off the centre (r ≈ 0.59 mm) and the last just inside the 150 mm rim.
        const double r = 150.0 * std::sqrt((i + 0.5) / LargeSiteCount);
        const double a = i * goldenAngle;
        const double x = r * std::cos(a);
        const double y = r * std::sin(a);
        xs.push_back(static_cast<float>(x));
        ys.push_back(static_cast<float>(y));
        // The bowl rises from 100 to 109 at the rim and the ripple adds at most ±2, so values stay
        // within 98 to 111.
        zs.push_back(static_cast<float>(100.0 + 0.0004 * r * r +
                                        2.0 * std::sin(x / 11.0) * std::cos(y / 17.0)));
    }
    return {BoundedArray<float>(1, std::move(xs)), BoundedArray<float>(1, std::move(ys)),
            BoundedArray<float>(1, std::move(zs))};
}

void setLargeGeometry(wafer &w)
{
    w.WafDiam = 300.0f;
    // Derived from WafDiam, so it must follow that assignment.
    w.WaferOrigRad = w.WafDiam / 2.0f;
    w.test_diam = 300.0f;
    w.flat_ratio = 0.98f;
}

std::int16_t loadLarge(wafer &w)
{
    setLargeGeometry(w);
    const LargeSiteArrays sites = largeSiteArrays();
    return FillWaferData(FlagFalse, w, sites.x, sites.y, sites.z);
}

} // namespace quorvel::bench
