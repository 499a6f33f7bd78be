#pragma once

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/quorvel_export.h>

#include <cstdint>

/*!
 * \file difference_map.h
 * \brief Difference maps: what changed between two measurements of a wafer.
 */

namespace quorvel {

class wafer;

/*!
 * \brief The sites of a difference map "B minus A", ready to load into any control or data set
 *        (SetWaferData, FillWaferData), indexed from 0.
 */
struct QUORVEL_EXPORT DifferenceSites {
    BoundedArray<float> x;    //!< x of each kept site of A, mm
    BoundedArray<float> y;    //!< y of each kept site of A, mm
    BoundedArray<float> z;    //!< B interpolated there minus A's value
    std::int32_t dropped = 0; //!< sites of A outside B's test circle, left out
};

/*!
 * \brief The data set "B minus A" at A's sites: at each site of \a a inside the test circle of
 *        \a b, the value of \a b there (its interpolation, which gives a site's own value where
 *        a site of B lies) minus the value of \a a; the sites of \a a outside that circle are
 *        left out and counted. On the circle counts as inside, by the rule ApplyTestDiameter
 *        keeps sites by, so the difference of a data set with itself keeps every site it
 *        holds within its own test circle.
 *
 * Raises InvalidArgumentError when \a a holds no site, when \a b holds fewer than the four
 * sites its interpolation needs, or when no site of \a a lies inside \a b's test circle, and
 * OverflowError when a difference exceeds single precision.
 */
QUORVEL_EXPORT DifferenceSites differenceSites(const wafer &a, const wafer &b);

} // namespace quorvel
