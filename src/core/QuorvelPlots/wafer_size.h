#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <optional>
#include <span>

/*!
 * \file wafer_size.h
 * \brief The wafer a set of sites was measured on, found from the sites: for loading files
 *        and arrays that do not say their geometry.
 */

namespace quorvel {

/*! \brief The geometry to load a set of sites with. */
struct QUORVEL_EXPORT WaferSize {
    float waferDiameter = 200.0f; //!< wafer diameter, mm
    float testDiameter = 194.0f;  //!< diameter of the measured area, mm
    /*! \brief The diameter of the smallest circle about the centre that holds every site, mm
     *         (0 without sites). */
    double siteSpan = 0.0;
    /*! \brief False when no standard wafer holds the sites and waferDiameter is the sites' own
     *         span, in whole mm. */
    bool standard = true;
};

/*! \brief The standard wafer diameters in mm, smallest first: 50.8, 76.2, 100, 125, 150, 200,
 *         300 and 450. */
QUORVEL_EXPORT std::span<const float> standardWaferDiameters() noexcept;

/*! \brief How far beyond the wafer's edge a site may lie and still count as on it, mm. */
inline constexpr double WaferEdgeTolerance = 1.0;

/*!
 * \brief The wafer size for the sites at \a x, \a y (mm from the centre; the shorter span
 *        sets the count).
 *
 * The wafer diameter is the smallest standard one whose wafer holds every site, a site up to
 * WaferEdgeTolerance beyond the edge counting as on it, and whose neighbour index for this
 * many sites reaches every site, so that the sites load. The test diameter is the wafer
 * diameter less 3 mm on each side, or the sites' own span where that is larger (but never
 * above the wafer diameter), so that no site inside the wafer is dropped. Beyond the largest
 * standard wafer the size is the sites' own (standard is then false). Sites that are not
 * finite are passed over; without sites the result is the 200 mm wafer a newly placed control
 * has.
 */
QUORVEL_EXPORT WaferSize waferSizeFor(std::span<const double> x, std::span<const double> y);
/*! \brief waferSizeFor of single-precision coordinates. */
QUORVEL_EXPORT WaferSize waferSizeFor(std::span<const float> x, std::span<const float> y);

/*! \brief The test diameter for a wafer of \a waferDiameter mm whose sites span \a siteSpan
 *         mm, by waferSizeFor's rule: the wafer less 3 mm on each side, or the span where that
 *         is larger, at most the wafer diameter. */
QUORVEL_EXPORT float testDiameterFor(float waferDiameter, double siteSpan);

/*! \brief One size for several sets of sites, each sized by waferSizeFor: the largest wafer any
 *         of them needs, with the test diameter that keeps the sites of each. Without sizes
 *         the 200 mm wafer. */
QUORVEL_EXPORT WaferSize commonWaferSize(std::span<const WaferSize> sizes);

/*!
 * \brief \a fromData with the diameters a caller gives in place of those found: the given
 *        wafer diameter, or, when only a test diameter is given and it exceeds the wafer
 *        found, the smallest standard wafer that holds it (the test diameter itself beyond
 *        the largest); the given test diameter, or testDiameterFor the wafer and the sites'
 *        span. What is not given stays as found.
 */
QUORVEL_EXPORT WaferSize withGivenDiameters(WaferSize fromData, std::optional<float> waferDiameter,
                                            std::optional<float> testDiameter);

} // namespace quorvel
