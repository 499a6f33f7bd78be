#pragma once

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/quorvel_export.h>

#include <cstdint>
#include <string>
#include <vector>

/*!
 * \file data_exchange.h
 * \brief Moving measurement data between a host and a data set: arrays, the binary data
 *        file, plot limits and the test diameter. Every control's data methods call these.
 *
 * The binary data file holds three blocks of N little-endian IEEE doubles (all x in mm, all y
 * in mm, all values), no header; N is not stored in the file.
 */

namespace quorvel {

class wafer;

/*! \brief Result codes of the loaders. */
enum LoadResult : std::int16_t {
    LoadOk = 0,                //!< loaded
    LoadUpperBoundsDiffer = 1, //!< the arrays' upper bounds differ; nothing loaded
    LoadLowerBoundsDiffer = 2, //!< the arrays' lower bounds differ; nothing loaded
    LoadFailed = 4,            //!< any other failure; the data set keeps its content
};

/*!
 * \brief Loads sites lowerBound .. upperBound of \a x, \a y, \a z as sites 1 .. N.
 *
 * Returns 1 when the upper bounds differ and 2 when the lower bounds differ, in that order,
 * leaving the data set unchanged. Otherwise the data set is replaced and 0 returned; with
 * \a keep set, the plot limits in force survive the load. Any failure during the load
 * (arrays not allocated, no sites, more than 32,767, a site outside the neighbour index) is
 * raised as a QuorvelError, and the data set keeps its previous content.
 */
QUORVEL_EXPORT std::int16_t FillWaferData(Flag keep, wafer &data, const BoundedArray<float> &x,
                                          const BoundedArray<float> &y,
                                          const BoundedArray<float> &z);

/*! \brief The three blocks of a binary data file, n numbers each. */
struct QUORVEL_EXPORT DataFileBlocks {
    std::vector<double> x; //!< x of each site, mm
    std::vector<double> y; //!< y of each site, mm
    std::vector<double> z; //!< the value of each site
};

/*! \brief The three blocks of a binary data file of \a n sites; numbers the file does not
 *         supply read as 0, bytes past 24 × n are ignored. Raises FileError. */
QUORVEL_EXPORT DataFileBlocks readDataFileBlocks(const std::string &path, std::int32_t n);

/*!
 * \brief Loads \a nops sites from the binary data file \a datafile; 0 on success, 4 on any
 *        failure (file missing or unreadable, nops below 1, a load error).
 *
 * On failure the data set keeps its previous content and, when \a reason is given, the
 * cause is written to it.
 */
QUORVEL_EXPORT std::int16_t ReadWaferDataFile(Flag keep, wafer &data, const std::string &datafile,
                                              float nops, std::string *reason = nullptr);

/*! \brief Fixes the plot limits at LPL .. UPL; false, with no change, when LPL >= UPL. */
QUORVEL_EXPORT Flag ApplyPlotLimit(wafer &data, float LPL, float UPL);

/*!
 * \brief Drops the sites outside the test diameter \a t and sets test_diam to \a t.
 *
 * Does nothing when every site lies within \a t. On the circle counts as within, to the
 * precision of the single-precision coordinates: a site given on the circle stays. When no
 * site would remain, raises InvalidArgumentError and leaves the data set as it was.
 */
QUORVEL_EXPORT void ApplyTestDiameter(Flag keep, wafer &data, float t);

} // namespace quorvel
