#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <cstdint>
#include <span>
#include <vector>

/*!
 * \file site_buckets.h
 * \brief SiteBucketGrid, the neighbour index the interpolation searches.
 */

namespace quorvel {

/*!
 * \brief The cells of the neighbour index: a square grid of side 2 × half + 1, each cell
 *        holding the numbers of the sites that fall into it, in storage order.
 *
 * Stored compactly as one site list and the offset of each cell's run in it, so that a data
 * set of 32,767 sites needs about 100 kB for its index.
 */
class QUORVEL_EXPORT SiteBucketGrid {
public:
    /*! \brief An empty grid: no cells at all. */
    SiteBucketGrid() = default;

    /*! \brief Builds the grid of \a side × \a side cells from the cell (column, row) of each
     *         site; \a cellOfSite[k] is the cell of site k + 1, numbered column + row × side. */
    SiteBucketGrid(std::int32_t side, const std::vector<std::int32_t> &cellOfSite);

    /*! \brief The number of cells along each edge; 0 for an empty grid. */
    std::int32_t side() const noexcept { return m_side; }
    /*! \brief Whether the grid has no cells. */
    bool isEmpty() const noexcept { return m_side == 0; }

    /*! \brief The site numbers (1-based) of cell (column, row), which must lie inside. */
    std::span<const std::int16_t> sitesIn(std::int32_t column, std::int32_t row) const noexcept
    {
        const auto cell = static_cast<std::size_t>(column) +
                          static_cast<std::size_t>(row) * static_cast<std::size_t>(m_side);
        const auto first = static_cast<std::size_t>(m_cellStart[cell]);
        const auto last = static_cast<std::size_t>(m_cellStart[cell + 1]);
        return {m_sites.data() + first, last - first};
    }

    /*! \brief Whether cell (\a column, \a row) lies inside the grid. */
    bool contains(std::int32_t column, std::int32_t row) const noexcept
    {
        return column >= 0 && row >= 0 && column < m_side && row < m_side;
    }

private:
    std::int32_t m_side = 0;
    std::vector<std::int32_t> m_cellStart; // side² + 1 offsets into m_sites
    std::vector<std::int16_t> m_sites;
};

} // namespace quorvel
