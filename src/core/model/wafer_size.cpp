#include <QuorvelPlots/wafer_size.h>

#include "model/bucket_layout.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quorvel {

namespace {

constexpr std::array<float, 8> StandardDiameters = {50.8f,  76.2f,  100.0f, 125.0f,
                                                    150.0f, 200.0f, 300.0f, 450.0f};
// The measured area of a standard wafer: its edge less this much on each side, mm.
constexpr double EdgeExclusion = 3.0;
// A test diameter wider than the standard one is rounded up to whole micrometres.
constexpr double TestDiameterStep = 0.001;

/*! \brief The sites as the data set stores them (singles), the finite ones only. */
struct StoredSites {
    std::vector<float> x;
    std::vector<float> y;
    std::int32_t count = 0;     //!< every site given, as the load counts them
    double radiusSquared = 0.0; //!< of the site farthest from the centre
};

template <typename T> StoredSites storedSites(std::span<const T> x, std::span<const T> y)
{
    StoredSites sites;
    const std::size_t n = std::min(x.size(), y.size());
    sites.count = static_cast<std::int32_t>(std::min<std::size_t>(n, INT32_MAX));
    sites.x.reserve(n);
    sites.y.reserve(n);
    constexpr double largest = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < n; ++k) {
        const double sx = x[k];
        const double sy = y[k];
        if (!std::isfinite(sx) || !std::isfinite(sy) || std::fabs(sx) > largest ||
            std::fabs(sy) > largest)
            continue;
        const auto fx = static_cast<float>(sx);
        const auto fy = static_cast<float>(sy);
        sites.x.push_back(fx);
        sites.y.push_back(fy);
        sites.radiusSquared =
            std::max(sites.radiusSquared, double{fx} * double{fx} + double{fy} * double{fy});
    }
    return sites;
}

/*! \brief The smallest span whose circle holds a site at radius² \a radiusSquared by the test
 *         circle's own rule, x² + y² <= (span / 2)². */
double spanFor(double radiusSquared)
{
    double span = 2.0 * std::sqrt(radiusSquared);
    while ((span / 2.0) * (span / 2.0) < radiusSquared)
        span = std::nextafter(span, std::numeric_limits<double>::infinity());
    return span;
}

/*! \brief Whether the neighbour index of the sites on a wafer of \a diameter holds them all,
 *         so that the load succeeds. Fewer than 10 sites build no index. */
bool indexHolds(const StoredSites &sites, float diameter)
{
    if (sites.count < 10 || sites.count > wafer::MaxSites)
        return true;
    try {
        const BucketLayout layout =
            bucketLayoutFor(diameter, sites.count, static_cast<float>(4.0 * std::atan(1.0)));
        for (std::size_t k = 0; k < sites.x.size(); ++k) {
            if (!layout.cellOf(sites.x[k], sites.y[k]))
                return false;
        }
        return true;
    } catch (const QuorvelError &) {
        return false; // a site too far out for a cell number
    }
}

bool holds(const StoredSites &sites, float diameter)
{
    const double edge = double{diameter} / 2.0 + WaferEdgeTolerance;
    return sites.radiusSquared <= edge * edge && indexHolds(sites, diameter);
}

} // namespace

float testDiameterFor(float diameter, double span)
{
    const double standard = double{diameter} - 2.0 * EdgeExclusion;
    if (span <= standard)
        return static_cast<float>(standard);
    float test = static_cast<float>(std::ceil(span / TestDiameterStep) * TestDiameterStep);
    while (double{test} < span)
        test = std::nextafter(test, std::numeric_limits<float>::infinity());
    return std::min(test, diameter);
}

namespace {

/*! \brief A wafer of the sites' own span, for sites beyond every standard wafer. */
float ownDiameter(const StoredSites &sites, double span)
{
    constexpr double largest = std::numeric_limits<float>::max();
    float diameter = static_cast<float>(std::min(std::ceil(span), largest));
    // A grid edge that falls exactly on a site may round it outside; a little more room then.
    for (int attempt = 0; attempt < 8 && !indexHolds(sites, diameter); ++attempt)
        diameter = static_cast<float>(std::min(double{diameter} * 1.001 + 1.0, largest));
    return diameter;
}

template <typename T> WaferSize sizeOf(std::span<const T> x, std::span<const T> y)
{
    const StoredSites sites = storedSites(x, y);
    WaferSize size;
    if (sites.x.empty())
        return size;
    size.siteSpan = spanFor(sites.radiusSquared);
    const auto fits = std::find_if(StandardDiameters.begin(), StandardDiameters.end(),
                                   [&](float d) { return holds(sites, d); });
    if (fits != StandardDiameters.end()) {
        size.waferDiameter = *fits;
    } else {
        size.waferDiameter = ownDiameter(sites, size.siteSpan);
        size.standard = false;
    }
    size.testDiameter = testDiameterFor(size.waferDiameter, size.siteSpan);
    return size;
}

} // namespace

std::span<const float> standardWaferDiameters() noexcept
{
    return StandardDiameters;
}

WaferSize waferSizeFor(std::span<const double> x, std::span<const double> y)
{
    return sizeOf(x, y);
}

WaferSize waferSizeFor(std::span<const float> x, std::span<const float> y)
{
    return sizeOf(x, y);
}

WaferSize commonWaferSize(std::span<const WaferSize> sizes)
{
    if (sizes.empty())
        return {};
    WaferSize common = sizes.front();
    for (const WaferSize &size : sizes.subspan(1)) {
        if (size.waferDiameter > common.waferDiameter) {
            common.waferDiameter = size.waferDiameter;
            common.standard = size.standard;
        }
        common.siteSpan = std::max(common.siteSpan, size.siteSpan);
    }
    common.testDiameter = testDiameterFor(common.waferDiameter, common.siteSpan);
    return common;
}

namespace {

// The smallest standard wafer that holds a test circle of \a test mm, or the circle itself.
float waferHolding(float test)
{
    const auto fits = std::find_if(StandardDiameters.begin(), StandardDiameters.end(),
                                   [test](float d) { return d >= test; });
    return fits != StandardDiameters.end() ? *fits : test;
}

} // namespace

WaferSize withGivenDiameters(WaferSize fromData, std::optional<float> waferDiameter,
                             std::optional<float> testDiameter)
{
    WaferSize size = fromData;
    if (waferDiameter)
        size.waferDiameter = *waferDiameter;
    else if (testDiameter && *testDiameter > size.waferDiameter)
        size.waferDiameter = waferHolding(*testDiameter);
    size.testDiameter =
        testDiameter ? *testDiameter : testDiameterFor(size.waferDiameter, size.siteSpan);
    return size;
}

} // namespace quorvel
