#pragma once

#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file wafer_statistics.h
 * \brief The statistics a control reports for its data set.
 */

namespace quorvel {

class wafer;

/*!
 * \brief The read-only statistics a control reports for its data set, as singles.
 *
 * They describe the loaded data (maxi, mini), never the plot limits. With no data loaded they
 * report what the data set last held.
 */
struct QUORVEL_EXPORT WaferStatistics {
    float mean = 0.0f;          //!< arithmetic mean of the site values
    float stdDev = 0.0f;        //!< sample standard deviation (n - 1 in the denominator)
    float stdDevPercent = 0.0f; //!< |StdDev / mean| × 100 for a positive mean, else 0
    float maximum = 0.0f;       //!< largest site value
    float minimum = 0.0f;       //!< smallest site value
    float range = 0.0f;         //!< maximum - minimum
    float hiLo = 0.0f;          //!< |(max - min) / (max + min)| × 100, 0 when the sum is 0
};

/*! \brief The statistics of \a data. */
QUORVEL_EXPORT WaferStatistics statisticsOf(const wafer &data);

} // namespace quorvel
