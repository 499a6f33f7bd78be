#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <span>
#include <string_view>
#include <utility>

/*!
 * \file color_limits.h
 * \brief The limits of a color scale as the tool's --limits takes them: numbers, percentiles
 *        of the values, or the mean and multiples of sigma, and their values for a data set.
 */

namespace quorvel {

class wafer;

/*! \brief One side of the color limits. */
struct QUORVEL_EXPORT ColorLimit {
    /*! \brief What the side's value means. */
    enum class Kind {
        Number,     //!< the value itself
        Percentile, //!< the value-th percentile of the values, 0 .. 100
        Mean,       //!< the mean plus value times sigma (negative for mean-Ks)
    };
    Kind kind = Kind::Number; //!< what value means
    double value = 0.0;       //!< the number, the percentile or the multiple of sigma

    /*! \brief Limits are equal when kind and value are. */
    friend bool operator==(const ColorLimit &, const ColorLimit &) = default;
};

/*! \brief The two sides of the color limits, as "LO,HI" gives them. */
struct QUORVEL_EXPORT ColorLimits {
    ColorLimit lo; //!< the lower side
    ColorLimit hi; //!< the upper side

    /*! \brief Limits are equal when both sides are. */
    friend bool operator==(const ColorLimits &, const ColorLimits &) = default;
};

/*!
 * \brief \a text as color limits: "LO,HI", each side one of NUMBER, pNUMBER (a percentile,
 *        0 to 100), mean, mean-Ks or mean+Ks (K a number of sigmas), e.g. "5850,5910",
 *        "p1,p99", "mean-3s,mean+3s" or "p1,mean+3s". Spaces around a side are ignored.
 *
 * Raises InvalidArgumentError, with a message that says what is accepted, for anything else.
 */
QUORVEL_EXPORT ColorLimits parseColorLimits(std::string_view text);

/*!
 * \brief The values of \a limits for \a values, whose mean is \a mean and sample standard
 *        deviation \a sigma.
 *
 * A percentile interpolates linearly between the two nearest order statistics (numpy's
 * default); NaN values are left out. Raises InvalidArgumentError when a percentile is asked
 * of no values, a side is not a finite number, or the lower value is not below the upper.
 */
QUORVEL_EXPORT std::pair<double, double>
resolve(const ColorLimits &limits, std::span<const float> values, double mean, double sigma);

/*! \brief The values of \a limits for the sites of \a data, with its mean and StdDev (as
 *         MaxMin computed them); raises as the overload above. */
QUORVEL_EXPORT std::pair<double, double> resolve(const ColorLimits &limits, const wafer &data);

} // namespace quorvel
