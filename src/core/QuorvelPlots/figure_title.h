#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <string>
#include <string_view>

/*!
 * \file figure_title.h
 * \brief The statistics line a figure may carry as its title.
 */

namespace quorvel {

class wafer;

/*!
 * \brief The statistics of \a data in one line (UTF-8), values in \a unit, e.g.
 *        "N 49   mean 5878.23 nm   σ 12.6 nm (0.21 %)   range 47.8 nm".
 *
 * sigma and range show three significant digits, the mean one decimal more than sigma (six
 * significant digits when sigma is 0), sigma % two significant digits. sigma % is left out
 * when the mean is not positive or below sigma (a difference map about zero), sigma and range
 * when there are fewer than two sites. An
 * empty \a unit leaves the unit out. Reads the statistics MaxMin computed.
 */
QUORVEL_EXPORT std::string statisticsTitle(const wafer &data, std::string_view unit);

} // namespace quorvel
