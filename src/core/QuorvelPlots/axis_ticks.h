#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <string>
#include <vector>

/*!
 * \file axis_ticks.h
 * \brief Nice ticks for an axis or a color bar, and their labels in one number format.
 */

namespace quorvel {

/*! \brief The ticks of an axis: their values, the step between them and the decimals every
 *         label of the axis shows. */
struct QUORVEL_EXPORT AxisTicks {
    std::vector<double> values; //!< the ticks, ascending, each within the axis' range
    double step = 0.0;          //!< the distance between neighbouring ticks; 0 for one tick
    int decimals = 0;           //!< the fraction digits of every label (see tickLabel)
};

/*!
 * \brief At most \a maxTicks nice ticks between \a lo and \a hi, and at least \a minTicks.
 *
 * The step is 1, 2, 2.5 or 5 × 10^k, the smallest that keeps the number of ticks within the
 * range at most \a maxTicks; the ticks are the multiples of the step between lo and hi, and
 * the decimals those the step needs (2.5 needs one more than 2). Where that step leaves fewer
 * than \a minTicks ticks within the range (a short axis of a range that falls between its
 * multiples), the largest finer step that gives at least \a minTicks is taken instead, even
 * where that gives more than \a maxTicks. lo above hi gives the ticks of hi .. lo. A flat range
 * (lo equal to hi, or a span too small against the values to tell ticks apart) gives one tick
 * in its middle, with the decimals that show it to six significant digits. Raises
 * InvalidArgumentError for NaN or infinite bounds, \a maxTicks outside 2 .. 1000 or
 * \a minTicks outside 1 .. 1000.
 */
QUORVEL_EXPORT AxisTicks niceTicks(double lo, double hi, int maxTicks = 6, int minTicks = 1);

/*!
 * \brief \a value with exactly \a decimals fraction digits, e.g. "5860" or "0.25".
 *
 * Locale-free ('.' separator, no grouping); a value that rounds to zero never shows a minus
 * sign. Raises InvalidArgumentError for NaN or infinite values and \a decimals outside
 * 0 .. 400.
 */
QUORVEL_EXPORT std::string tickLabel(double value, int decimals);

} // namespace quorvel
