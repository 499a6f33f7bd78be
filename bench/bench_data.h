#pragma once

// The data sets the benchmarks share: the 121-site sample and 32,767 sites on a 300 mm wafer.

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/wafer.h>

#include <cstdint>

namespace quorvel::bench {

inline constexpr std::int32_t LargeSiteCount = 32767; // the largest data set a wafer holds

struct LargeSiteArrays {
    BoundedArray<float> x, y, z;
};

/*! \brief The 121-site sample on a 200 mm wafer, test diameter 194 mm. */
std::int16_t loadSample(wafer &w);

/*! \brief 32,767 sites spread evenly over a 300 mm wafer on a sunflower (Vogel) spiral: site i
 *         at radius 150·sqrt((i + 0.5) / N), angle i × golden angle; a smooth bowl with a
 *         ripple as values, all positive. */
LargeSiteArrays largeSiteArrays();

/*! \brief Wafer and test diameter 300 mm. */
void setLargeGeometry(wafer &w);

/*! \brief The 32,767 sites loaded into \a w. */
std::int16_t loadLarge(wafer &w);

} // namespace quorvel::bench
