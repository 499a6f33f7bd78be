/*
 * Keeps the measured sites of one wafer in three parallel arrays and derives their statistics and
 * a neighbour index from them. SetNop() sizes the arrays, the store methods fill them through
 * storeSite(), and MaxMin() then computes the results. Storing a site updates no statistics, so
 * MaxMin() has to run after the last change. Site numbers count from 1 outside and are turned into
 * array slots from 0 inside.
 */
#include <QuorvelPlots/wafer.h>

#include "model/bucket_layout.h"
#include "model/number_text.h"
#include <QuorvelPlots/wafer_size.h>

#include <cmath>
#include <string>

namespace quorvel {

namespace {

// |(hi - lo) / (hi + lo)| × 100 in single precision; 0 when the sum rounds to 0.
float hiLoPercent(float hi, float lo)
{
    const float sum = hi + lo;
    if (sum == 0.0f)
        return 0.0f;
    // For 6 and 4 this is 2 / 10, so 20 percent.
    return std::fabs((hi - lo) / sum) * 100.0f;
}

// The axis floor: the lower value, pushed below it when both ends coincide so that an axis
// over a single value still has a length.
float axisFloor(float hi, float lo)
{
    if (hi != lo)
        return lo;
    // The factor moves the floor away from the value on either side of zero: 5 gives 4.499 and -5
    // gives -5.501. The extra 0.001 covers 0, which no factor can move.
    const double factor = lo >= 0.0f ? 0.9 : 1.1;
    return toSingle(double{lo} * factor - 0.001);
}

// Where the sites would fit: the wafer size they ask for, for the message of a failed load.
std::string sizeHint(const std::vector<float> &x, const std::vector<float> &y)
{
    const WaferSize size = waferSizeFor(x, y);
    return "; a wafer diameter of " + singleText(size.waferDiameter) + " mm (test diameter " +
           singleText(size.testDiameter) + " mm) holds every site";
}

bool isNearZero(float z)
{
    return z == 0.0f || (z > -1e-15f && z < 1e-15f);
}

} // namespace

// Rewinds NextSite and clears the sticky flags, neither of which SetNop() does, so it belongs
// before a new sequential load.
void wafer::reset()
{
    FW_Negativ = FlagFalse;
    FW_NUll = FlagFalse;
    NextSite = 1.0f;
    Nop = 0.0f;
    SiteX.clear();
    SiteY.clear();
    SiteValue.clear();
}

std::int32_t wafer::siteCountFor(float n)
{
    const std::int32_t count = toInt32(n);
    if (count < 1)
        throw InvalidArgumentError("a data set needs at least one site, not " +
                                   std::to_string(count));
    // Site numbers are passed as 16-bit integers, so a higher count could not be addressed.
    if (count > MaxSites)
        throw OverflowError("overflow: a data set holds at most 32,767 sites, not " +
                            std::to_string(count));
    return count;
}

void wafer::SetNop(float n)
{
    // Checked before any member changes, so a refused count leaves the data set as it was.
    const std::int32_t count = siteCountFor(n);
    Nop = n;
    const auto size = static_cast<std::size_t>(count);
    SiteX.assign(size, 0.0f);
    SiteY.assign(size, 0.0f);
    SiteValue.assign(size, 0.0f);
}

void wafer::storeSite(std::size_t slot, float x, float y, float z)
{
    SiteX[slot] = x;
    SiteY[slot] = y;
    // Tested before the sign, so that -1e-16 is stored as 0 and counts as a zero, not as a
    // negative value. Neither flag is taken back when a site is overwritten.
    if (isNearZero(z)) {
        z = 0.0f;
        FW_NUll = FlagTrue;
    } else if (z < 0.0f) {
        FW_Negativ = FlagTrue;
    }
    SiteValue[slot] = z;
}

// Fills the sites in order; once Nop sites are stored, further calls are ignored without an error.
void wafer::SetGridValue(float x, float y, float z)
{
    // NextSite <= Nop implies NextSite <= the number of allocated sites.
    if (NextSite > Nop)
        return;
    storeSite(static_cast<std::size_t>(NextSite) - 1, x, y, z);
    NextSite += 1.0f;
}

std::size_t wafer::slotOf(std::int16_t i) const
{
    if (i < 1 || i > siteCount())
        throw SubscriptError("subscript out of range: site " + std::to_string(i) +
                             " does not exist; the data set holds " + std::to_string(siteCount()) +
                             " sites");
    return static_cast<std::size_t>(i - 1);
}

float wafer::GetGridValue(std::int16_t i, float &x, float &y) const
{
    const std::size_t slot = slotOf(i);
    x = SiteX[slot];
    y = SiteY[slot];
    return SiteValue[slot];
}

void wafer::OverwriteGridValue(std::int16_t i, float x, float y, float z)
{
    storeSite(slotOf(i), x, y, z);
}

// Ignores a number above Nop, where OverwriteGridValue() throws; a number below 1 still throws in
// slotOf().
void wafer::SetGridValueD(std::int16_t i, float x, float y, float z)
{
    if (i > Nop)
        return;
    storeSite(slotOf(i), x, y, z);
}

void wafer::MaxMin()
{
    if (SiteValue.empty())
        throw InvalidArgumentError("the data set holds no sites");

    mini = maxi = SiteValue.front();
    HiLo = 0.0f;
    Low = -0.001f;
    mean = 0.0;
    StdDev = 0.0;
    range = 0.0f;

    // The limit of 10 must agree with indexHolds(), which predicts whether this step succeeds. A
    // site outside the index ends MaxMin() here, before the sums.
    if (Nop >= 10.0f)
        BuildSiteBuckets();

    float sum = 0.0f;
    for (const float v : SiteValue) {
        // Each partial sum is rounded back to single precision, so the result depends on the order
        // of the sites and differs from a sum kept in double.
        sum = toSingle(double{sum} + v);
        if (v > maxi)
            maxi = v;
        if (v < mini)
            mini = v;
    }
    Summe_Value = sum;
    maximal = maxi;
    minimal = mini;

    if (Nop > 0.0f) {
        mean = double{sum} / double{Nop};
        range = maxi - mini;
        HiLo = hiLoPercent(maxi, mini);
        Low = axisFloor(maxi, mini);
    }

    // The sample deviation divides by Nop - 1, so a single site keeps 0. For 2, 4 and 6 the
    // squares add up to 8, and the root of 8 / 2 is 2.
    if (Nop >= 2.0f) {
        float squares = 0.0f;
        for (const float v : SiteValue) {
            const double d = double{v} - mean;
            squares = toSingle(double{squares} + d * d);
        }
        StdDev = std::sqrt(double{squares} / (double{Nop} - 1.0));
    }
}

// Replaces the scale limits only; mini and maxi keep the measured extremes, which statisticsOf()
// reads.
void wafer::setMaximalMinial(float maxim, float minim)
{
    maximal = maxim;
    minimal = minim;
    range = maxim - minim;
    HiLo = hiLoPercent(maxim, minim);
    Low = axisFloor(maxim, minim);
}

void wafer::BuildSiteBuckets()
{
    const BucketLayout layout = bucketLayoutFor(WafDiam, toInt32(Nop), pi);
    BucketSize = layout.size;
    BucketHalf = layout.half;

    // Cells are collected here first, so the grid is built only once each site is known to have
    // one.
    std::vector<std::int32_t> cellOfSite(SiteX.size());
    for (std::size_t k = 0; k < SiteX.size(); ++k) {
        const std::optional<std::int32_t> cell = layout.cellOf(SiteX[k], SiteY[k]);
        if (!cell) {
            // Emptied before the throw so that no index of earlier sites stays behind.
            SiteBuckets = SiteBucketGrid();
            throw SubscriptError("subscript out of range: site " + std::to_string(k + 1) + " at (" +
                                 numberText(SiteX[k]) + ", " + numberText(SiteY[k]) +
                                 ") mm lies outside the neighbour index, which reaches " +
                                 numberText(layout.reach()) + " mm from the centre in x and y" +
                                 sizeHint(SiteX, SiteY));
        }
        cellOfSite[k] = *cell;
    }
    SiteBuckets = SiteBucketGrid(layout.side(), cellOfSite);
}

} // namespace quorvel
