/*
 * Changes the sites of a wafer in place: shifts, turns and mirrors the coordinates, or replaces
 * values by zone means. Two further methods derive figures from the values, a sum of squares and
 * the counts outside two limits. CenterGrid works through MoveGrid and so can be refused by it.
 */
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>

namespace quorvel {

Flag wafer::CenterGrid()
{
    if (SiteX.empty())
        return FlagFalse; // no bounding box to centre
    // With x from -90 to 100 the middle is 190 / 2 - 90 = 5, and the grid moves by -5.
    const auto [minX, maxX] = std::minmax_element(SiteX.begin(), SiteX.end());
    const auto [minY, maxY] = std::minmax_element(SiteY.begin(), SiteY.end());
    const float cx = (*maxX - *minX) / 2.0f + *minX;
    const float cy = (*maxY - *minY) / 2.0f + *minY;
    return MoveGrid(-cx, -cy);
}

Flag wafer::MoveGrid(float xmove, float ymove)
{
    const float testRadius = test_diam / 2.0f;
    // All sites are checked before any is moved, so a refused move leaves the grid as it was.
    for (std::int32_t k = 0; k < siteCount(); ++k) {
        const double mx = double{SiteX[k]} + xmove;
        const double my = double{SiteY[k]} + ymove;
        const float r = toSingle(std::sqrt(mx * mx + my * my));
        // Written as a negation so that a NaN radius is refused too.
        if (!(r <= testRadius))
            return FlagFalse;
    }
    for (std::int32_t k = 0; k < siteCount(); ++k) {
        SiteX[k] += xmove;
        SiteY[k] += ymove;
    }
    return FlagTrue;
}

void wafer::rotate(float angle)
{
    const float b = angle * pi / 180.0f;
    const float fullTurn = 2.0f * pi;
    for (std::int32_t k = 0; k < siteCount(); ++k) {
        const float x = SiteX[k];
        const float y = SiteY[k];
        const float r = std::sqrt(x * x + y * y);
        float c = 0.0f; // at the origin the angle does not matter
        if (x > 0.0f)
            c = std::atan(y / x);
        else if (x < 0.0f)
            c = std::atan(y / x) + pi;
        else if (y > 0.0f)
            c = pi / 2.0f;
        else if (y < 0.0f)
            c = pi * 3.0f / 2.0f;
        // Subtracting turns clockwise for a positive angle in degrees: (10, 0) turned by 90 lands
        // at about (0, -10).
        float l = c - b;
        // An infinite angle would never leave the loops below.
        if (std::isfinite(l)) {
            // Far out one turn is below the spacing of singles and the loops would not end.
            if (std::fabs(l) > 1000.0f * fullTurn)
                l = std::fmod(l, fullTurn);
            while (l > fullTurn)
                l -= fullTurn;
            while (l < 0.0f)
                l += fullTurn;
        }
        SiteX[k] = r * std::cos(l);
        SiteY[k] = r * std::sin(l);
    }
}

void wafer::mirror_X()
{
    for (float &y : SiteY)
        y = -y;
}

void wafer::mirror_Y()
{
    for (float &x : SiteX)
        x = -x;
}

void wafer::radial_zone_average()
{
    if (Nop <= 3.0f)
        return;
    // For 121 sites (11 + 1) / 2 + 0.4999 = 6.4999 goes into toInt32.
    const std::int32_t zones = toInt32((std::sqrt(Nop) + 1.0f) / 2.0f + 0.4999f);
    // The innermost zone is a disc one width across and each further zone adds a width on both
    // sides, hence 2 * zones - 1.
    const float width = test_diam / static_cast<float>(2 * zones - 1);

    // Zone k holds the radii in (w·(k - 0.5), w·(k + 0.5)]; the last zone also every site
    // beyond the test radius.
    std::vector<std::int32_t> zoneOf(SiteValue.size());
    for (std::size_t k = 0; k < SiteValue.size(); ++k) {
        const float r = std::sqrt(SiteX[k] * SiteX[k] + SiteY[k] * SiteY[k]);
        std::int32_t zone = 0;
        while (zone < zones - 1 && !(r <= width * (static_cast<float>(zone) + 0.5f)))
            ++zone;
        zoneOf[k] = zone;
    }
    for (std::int32_t zone = 0; zone < zones; ++zone) {
        float sum = 0.0f;
        std::int32_t count = 0;
        for (std::size_t k = 0; k < SiteValue.size(); ++k) {
            if (zoneOf[k] == zone) {
                sum += SiteValue[k];
                ++count;
            }
        }
        if (count == 0)
            continue;
        const float zoneMean = sum / static_cast<float>(count);
        for (std::size_t k = 0; k < SiteValue.size(); ++k) {
            if (zoneOf[k] == zone)
                SiteValue[k] = zoneMean;
        }
    }
}

// Sum of the squared deviations from glmean, not divided by the number of sites; rounded to single
// after each term.
float wafer::Globlal_Value_Sub_Mean(float glmean) const
{
    float sum = 0.0f;
    for (const float v : SiteValue) {
        const double d = double{v} - glmean;
        sum = toSingle(double{sum} + d * d);
    }
    return sum;
}

void wafer::Points_OutCL(float lower, float upper)
{
    // Reset first, so repeated calls do not add up. A value exactly on a limit is not counted.
    NptLCL = 0.0f;
    NptUCL = 0.0f;
    for (const float v : SiteValue) {
        if (v > upper)
            NptUCL += 1.0f;
        if (v < lower)
            NptLCL += 1.0f;
    }
}

} // namespace quorvel
