#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvel {

namespace {

constexpr std::int16_t NoSite = 0;

/*
 * The four nearest candidates, nearest first. A candidate nearer than an entry pushes the
 * entries behind it down; after an insertion the candidate's distance becomes the placeholder,
 * so the same site is also copied into each later entry whose distance is still larger than
 * the placeholder. Comparisons are strict: among equal distances the site offered first wins.
 */
struct NearestFour {
    double distance[4];
    std::int16_t site[4];
    double placeholder;

    NearestFour(double start, std::int16_t startSite, double placeholderDistance)
        : distance{start, start, start, start}
        , site{startSite, startSite, startSite, startSite}
        , placeholder(placeholderDistance)
    {
    }

    void offer(double d, std::int16_t s)
    {
        if (d < distance[0]) {
            shiftFrom(0);
            put(0, d, s);
            d = placeholder;
        }
        if (d < distance[1]) {
            shiftFrom(1);
            put(1, d, s);
            d = placeholder;
        }
        if (d < distance[2]) {
            distance[3] = distance[2];
            site[3] = site[2];
            put(2, d, s);
            d = placeholder;
        }
        if (d < distance[3])
            put(3, d, s);
    }

    bool isFull() const
    {
        return std::none_of(site, site + 4, [](auto s) { return s == NoSite; });
    }

private:
    // Moves entries k .. 2 one place down; entry 3 is dropped.
    void shiftFrom(int k)
    {
        for (int e = 2; e >= k; --e) {
            distance[e + 1] = distance[e];
            site[e + 1] = site[e];
        }
    }

    void put(int k, double d, std::int16_t s)
    {
        distance[k] = d;
        site[k] = s;
    }
};

/*
 * Visits the cells of the ring at distance n around (column, row) that lie within 0 .. last:
 * starting at (column - n, row + n), 2n cells along +column, then -row, -column and +row.
 * Cells outside the index are skipped without being visited, which keeps far rings cheap.
 */
template <typename Visit>
void walkRing(std::int32_t column, std::int32_t row, std::int32_t n, std::int32_t last,
              Visit &&visit)
{
    const auto inside = [last](std::int32_t v) { return v >= 0 && v <= last; };
    const std::int32_t top = row + n;
    const std::int32_t bottom = row - n;
    const std::int32_t left = column - n;
    const std::int32_t right = column + n;
    if (inside(top)) {
        for (std::int32_t c = std::max(left, 0); c <= std::min(right - 1, last); ++c)
            visit(c, top);
    }
    if (inside(right)) {
        for (std::int32_t r = std::min(top, last); r >= std::max(bottom + 1, 0); --r)
            visit(right, r);
    }
    if (inside(bottom)) {
        for (std::int32_t c = std::min(right, last); c >= std::max(left + 1, 0); --c)
            visit(c, bottom);
    }
    if (inside(left)) {
        for (std::int32_t r = std::max(bottom, 0); r <= std::min(top - 1, last); ++r)
            visit(left, r);
    }
}

double euclid(float x, float y, float sx, float sy)
{
    const double dx = double{x} - sx;
    const double dy = double{y} - sy;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

float wafer::Interpolation(float x, float y) const
{
    if (Nop < 4.0f)
        return 0.0f;
    if (Nop < 10.0f)
        return Interpolation_Einfach(x, y);
    return indexedInterpolation(x, y);
}

float wafer::Interpolation_Einfach(float x, float y) const
{
    const float radius = WafDiam / 2.0f;
    NearestFour list(3.0 * radius, NoSite, 4.0 * radius);
    for (std::int32_t k = 0; k < siteCount(); ++k) {
        const double d = toSingle(euclid(x, y, SiteX[k], SiteY[k]));
        list.offer(d, static_cast<std::int16_t>(k + 1));
    }
    if (!list.isFull())
        return 0.0f;
    const auto at = [&](int e) { return static_cast<std::size_t>(list.site[e] - 1); };
    if (list.distance[0] == 0.0)
        return SiteValue[at(0)];

    // Numerator summed in double and rounded once; denominator starts with entry 2.
    double numerator = 0.0;
    for (int e = 0; e < 4; ++e)
        numerator += SiteValue[at(e)] / (list.distance[e] * list.distance[e]);
    const double denominator =
        1.0 / (list.distance[1] * list.distance[1]) + 1.0 / (list.distance[0] * list.distance[0]) +
        1.0 / (list.distance[2] * list.distance[2]) + 1.0 / (list.distance[3] * list.distance[3]);
    return toSingle(double{toSingle(numerator)} / denominator);
}

float wafer::indexedInterpolation(float x, float y) const
{
    if (SiteBuckets.isEmpty())
        throw InvalidArgumentError("the neighbour index has not been built: call MaxMin after "
                                   "storing the sites");

    const float rt = test_diam / 2.0f;
    NearestFour list(9.0 * double{rt} * double{rt}, 1, double{4.0f * WaferOrigRad});
    const auto offerCell = [&](std::int32_t column, std::int32_t row) {
        if (!SiteBuckets.contains(column, row))
            return;
        for (const std::int16_t s : SiteBuckets.sitesIn(column, row)) {
            if (s > siteCount()) // an index left from an earlier, larger data set
                throw SubscriptError("subscript out of range: the neighbour index names site " +
                                     std::to_string(s) + " of " + std::to_string(siteCount()));
            const auto k = static_cast<std::size_t>(s - 1);
            list.offer(euclid(x, y, SiteX[k], SiteY[k]), s);
        }
    };

    const float u = x / BucketSize;
    const float v = y / BucketSize;
    // Cell numbers are 16-bit, as site numbers are: a point more than 32,767 cells away
    // from the centre raises the overflow error.
    const std::int32_t homeColumn = toInt16(u + BucketHalf);
    const std::int32_t homeRow = toInt16(v + BucketHalf);
    const float fu = u - std::floor(u);
    const float fv = v - std::floor(v);
    const float du = fu < 0.5f ? fu : 1.0f - fu;
    const float dv = fv < 0.5f ? fv : 1.0f - fv;
    float reach = du < dv ? du : dv;

    offerCell(homeColumn, homeRow);

    // Beyond this ring every cell of the index has been visited and no candidate can come.
    const std::int32_t last = 2 * BucketHalf;
    const std::int32_t lastRing = std::max({std::abs(homeColumn), std::abs(homeColumn - last),
                                            std::abs(homeRow), std::abs(homeRow - last)});
    std::int32_t n = 0;
    while (list.distance[3] > double{reach} * double{reach} && n < lastRing) {
        reach += BucketSize;
        ++n;
        walkRing(homeColumn, homeRow, n, last, offerCell);
    }

    if (list.distance[0] == 0.0)
        return SiteValue[static_cast<std::size_t>(list.site[0] - 1)];
    float numerator = 0.0f;
    double denominator = 0.0;
    for (int e = 0; e < 4; ++e) {
        const double squared = list.distance[e] * list.distance[e];
        numerator =
            toSingle(numerator + SiteValue[static_cast<std::size_t>(list.site[e] - 1)] / squared);
        denominator += 1.0 / squared;
    }
    return toSingle(double{numerator} / denominator);
}

} // namespace quorvel
