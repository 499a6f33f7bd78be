#pragma once

#include <cstdint>
#include <optional>

/*!
 * \file bucket_layout.h
 * \brief The geometry of the neighbour index: how large its cells are and which cell a site
 *        falls into. The data set builds its index with it, and the wafer size rule asks it
 *        whether a wafer diameter leaves room for every site.
 */

namespace quorvel {

/*! \brief The cells of the neighbour index of \a n sites on a wafer of a given diameter. */
struct BucketLayout {
    float size = 0.0f;     //!< edge length of one cell, mm
    std::int16_t half = 0; //!< cells from the centre cell to the edge of the grid

    /*! \brief The number of cells along each edge. */
    std::int32_t side() const noexcept { return 2 * std::int32_t{half} + 1; }

    /*! \brief The cell (column + row × side) of the site at (\a x, \a y) mm; nothing when the
     *         site lies outside the grid. Raises OverflowError for a coordinate that is no
     *         number. */
    std::optional<std::int32_t> cellOf(float x, float y) const;

    /*! \brief How far the grid reaches from the centre in x and y, mm. */
    double reach() const noexcept { return (half + 0.5) * double{size}; }
};

/*! \brief The layout for \a n sites (at least 1) on a wafer of \a waferDiameter mm, with
 *         \a pi as the data set holds it. Raises InvalidArgumentError or DivisionByZeroError
 *         for a diameter that gives no grid. */
BucketLayout bucketLayoutFor(float waferDiameter, std::int32_t n, float pi);

} // namespace quorvel
