#pragma once

// The histogram's counting and scaling: its classes and their counts, the top of the count
// axis, the Gauss curve's values and where values fall along the class axis. No drawing.

#include <cstdint>
#include <vector>

namespace quorvel {

class wafer;

/*! \brief The standard normal density exp(-z²/2) / sqrt(2·pi), in single precision. */
float standardNormal(float z);

/*! \brief The standard normal density at (\a x - \a mean) / \a stdDev, as a single. Raises
 *         DivisionByZeroError when \a stdDev is 0. */
float normalDensity(float x, double mean, double stdDev);

/*!
 * \brief The classes of one histogram, their counts and the scale of its count axis.
 *
 * \a stat_resol equal classes run from the floor F (minimal, or below maximal for a flat data
 * set) to maximal, each w wide. maxHauf is the top of the count axis (the highest count, or the
 * Gauss curve's peak when that is higher); gaussMax scales the curve to it.
 */
struct HistogramCounts {
    float floor = 0.0f;               //!< F, the lower end of the first class
    float maximal = 0.0f;             //!< the upper end of the last class
    float classWidth = 0.0f;          //!< w, the width of a class in values; 0 when uncounted
    std::vector<std::int16_t> counts; //!< the count of class k at k - 1
    bool counted = false;             //!< more than 3 sites: the values were counted
    std::int16_t maxHauf = 0;         //!< the top of the count axis
    float gaussMax = 0.0f;            //!< the curve's scale: gaussMax / maxHauf at density 1
    double mean = 0.0;                //!< the data set's mean
    double stdDev = 0.0;              //!< the data set's standard deviation; 0: no curve
    int failedSteps = 0;              //!< how many steps of the counting failed

    /*! \brief How many classes there are (0 when the class count was not valid). */
    std::int32_t classTotal() const noexcept { return static_cast<std::int32_t>(counts.size()); }

    /*! \brief The count of class \a k (1 .. classTotal()); raises SubscriptError outside. */
    std::int16_t countOf(std::int32_t k) const;

    /*! \brief The Gauss curve and the sigma markers are scaled to the top of the count axis;
     *         without one (no value in range and a small expected count) they are left out. */
    bool hasGaussScale() const noexcept { return stdDev != 0.0 && maxHauf > 0; }

    /*! \brief The Gauss curve at value \a x relative to the top of the count axis (1 reaches
     *         it). */
    double relativeHeight(double x) const;

    /*! \brief How far value \a x lies from the floor along a class axis \a length long. */
    double along(double x, double length) const;

    /*! \brief The value of sigma marker \a k: mean + k standard deviations. */
    double sigmaValue(int k) const noexcept { return mean + k * stdDev; }
};

/*!
 * \brief Counts the site values of \a data into \a classes classes and scales the count axis
 *        and the Gauss curve.
 *
 * With 3 sites or fewer nothing is counted and maxHauf and gaussMax start from the values
 * \a data holds. A step that fails is left out and counted in failedSteps; nothing is raised.
 */
HistogramCounts countHistogram(const wafer &data, float classes);

} // namespace quorvel
