/*
 * Sizes the square grid of the neighbour index from the wafer diameter and site count, and maps a
 * coordinate to a cell number in it.
 */
#include "model/bucket_layout.h"

#include <QuorvelPlots/numeric.h>

#include <cmath>

namespace quorvel {

std::optional<std::int32_t> BucketLayout::cellOf(float x, float y) const
{
    // Adding half moves the centre cell to index half: with size 10 and half 3, x = 20 falls in
    // column 5 of 0 to 6.
    const std::int32_t column = toInt32(x / size + half);
    const std::int32_t row = toInt32(y / size + half);
    const std::int32_t n = side();
    if (column < 0 || row < 0 || column >= n || row >= n)
        return std::nullopt;
    return column + row * n;
}

BucketLayout bucketLayoutFor(float waferDiameter, std::int32_t n, float pi)
{
    const float r = waferDiameter / 2.0f;
    BucketLayout layout;
    // Each cell covers four times the wafer area per site.
    layout.size = std::sqrt(r * r * pi * 4.0f / static_cast<float>(n));
    const std::int16_t half = toInt16(checkedDivide(r, layout.size));
    if (half < 0)
        throw InvalidArgumentError("a wafer diameter of " + numberText(waferDiameter) +
                                   " mm gives no neighbour index");
    layout.half = half;
    return layout;
}

} // namespace quorvel
