/*
 * Computes B minus A at the sites of A. Sites outside B's test circle are counted as dropped; at
 * the others B is interpolated and A's value subtracted. It raises an error when A is empty, B has
 * too few sites or none of A's sites remains.
 */
#include <QuorvelPlots/difference_map.h>

#include "model/test_circle.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <string>
#include <vector>

namespace quorvel {

namespace {

// The fewest sites the interpolation estimates from; below it, it reports 0 everywhere.
constexpr std::int32_t SitesInterpolated = 4;

std::int32_t siteCountOf(const wafer &data)
{
    return toInt32(data.GetNop());
}

} // namespace

DifferenceSites differenceSites(const wafer &a, const wafer &b)
{
    const std::int32_t n = siteCountOf(a);
    if (n < 1)
        throw InvalidArgumentError("the first data set (A) holds no site");
    // Without this check B would interpolate to 0 and the result would be A with its sign
    // reversed.
    if (siteCountOf(b) < SitesInterpolated)
        throw InvalidArgumentError("the second data set (B) holds " +
                                   std::to_string(siteCountOf(b)) +
                                   " sites; interpolating it needs at least 4");

    std::vector<float> xs, ys, zs;
    xs.reserve(static_cast<std::size_t>(n));
    ys.reserve(xs.capacity());
    zs.reserve(xs.capacity());
    DifferenceSites result;
    for (std::int32_t i = 1; i <= n; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        const float value = a.GetGridValue(static_cast<std::int16_t>(i), x, y);
        // Inside B's test circle by the rule a new test diameter keeps sites by.
        if (!insideTestCircle(x, y, b.test_diam)) {
            ++result.dropped;
            continue;
        }
        xs.push_back(x);
        ys.push_back(y);
        // Subtracts in double and rounds to single once.
        zs.push_back(toSingle(double{b.Interpolation(x, y)} - double{value}));
    }
    if (xs.empty())
        throw InvalidArgumentError("no site of the first data set (A) lies inside the test "
                                   "circle of the second (B), " +
                                   numberText(b.test_diam) + " mm across");
    // Dropped sites leave no gap, so an index here is not A's site number: if only site 2 is
    // dropped, site 3 is at index 1.
    result.x = BoundedArray<float>(0, std::move(xs));
    result.y = BoundedArray<float>(0, std::move(ys));
    result.z = BoundedArray<float>(0, std::move(zs));
    return result;
}

} // namespace quorvel
