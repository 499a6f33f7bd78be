#pragma once

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <cstdint>
#include <vector>

namespace quorvel::test {

struct Site {
    float x, y, z;
};

/*! \brief A data set set up as a newly placed control has it: 200 mm wafer, given test
 *         diameter. */
inline wafer makeWafer(float waferDiameter = 200.0f, float testDiameter = 194.0f)
{
    wafer w;
    w.WafDiam = waferDiameter;
    w.WaferOrigRad = waferDiameter / 2.0f;
    w.test_diam = testDiameter;
    w.flat_ratio = 0.98f;
    return w;
}

/*! \brief Loads the built-in 121-site sample into \a w. */
inline void fillSample(wafer &w)
{
    const SiteArrays s = sampleWaferData();
    FillWaferData(FlagFalse, w, s.x, s.y, s.z);
}

/*! \brief The built-in sample loaded into makeWafer()'s data set for the given diameters. */
inline wafer sampleWafer(float waferDiameter = 200.0f, float testDiameter = 194.0f)
{
    wafer w = makeWafer(waferDiameter, testDiameter);
    fillSample(w);
    return w;
}

/*! \brief Stores \a sites through the loading sequence (reset, SetNop, SetGridValue, MaxMin). */
inline void loadSites(wafer &w, const std::vector<Site> &sites)
{
    w.reset();
    w.SetNop(static_cast<float>(sites.size()));
    for (const Site &s : sites)
        w.SetGridValue(s.x, s.y, s.z);
    w.MaxMin();
}

/*! \brief Sites 1 mm apart along the x axis from the origin, with \a values in order. */
inline std::vector<Site> valued(const std::vector<float> &values)
{
    std::vector<Site> sites;
    float x = 0.0f;
    for (const float v : values)
        sites.push_back({x++, 0.0f, v});
    return sites;
}

/*! \brief Site \a i of \a w as GetGridValue reports it. */
inline Site siteOf(const wafer &w, std::int16_t i)
{
    Site s{};
    s.z = w.GetGridValue(i, s.x, s.y);
    return s;
}

/*! \brief Sites on an n × n grid with \a pitch mm, centred; value = f(x, y). */
template <typename F> std::vector<Site> gridSites(int n, float pitch, F value)
{
    std::vector<Site> sites;
    const float offset = (n - 1) * pitch / 2.0f;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const float x = column * pitch - offset;
            const float y = row * pitch - offset;
            sites.push_back({x, y, value(x, y)});
        }
    }
    return sites;
}

/*! \brief The arrays for FillWaferData, indexed from \a lower. */
inline void toArrays(const std::vector<Site> &sites, std::int32_t lower, BoundedArray<float> &x,
                     BoundedArray<float> &y, BoundedArray<float> &z)
{
    std::vector<float> xs, ys, zs;
    for (const Site &s : sites) {
        xs.push_back(s.x);
        ys.push_back(s.y);
        zs.push_back(s.z);
    }
    x = BoundedArray<float>(lower, xs);
    y = BoundedArray<float>(lower, ys);
    z = BoundedArray<float>(lower, zs);
}

} // namespace quorvel::test
