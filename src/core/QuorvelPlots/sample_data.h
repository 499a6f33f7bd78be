#pragma once

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file sample_data.h
 * \brief The site arrays a host loads into a control, and the built-in sample data set.
 */

namespace quorvel {

/*! \brief The three arrays of a site table: x and y in mm, one value per site. */
struct QUORVEL_EXPORT SiteArrays {
    BoundedArray<float> x; //!< x of each site, mm from the wafer centre
    BoundedArray<float> y; //!< y of each site, mm from the wafer centre
    BoundedArray<float> z; //!< the measured value of each site
};

/*!
 * \brief The built-in 121-site sample data set, arrays indexed 1 .. 121.
 *
 * Site 1 lies at the centre; sites 2 .. 121 on five rings of radius 19·k mm with 8·k sites
 * each, every ring starting at its bottom point and running counterclockwise.
 */
QUORVEL_EXPORT SiteArrays sampleWaferData();

} // namespace quorvel
