/*
 * Groups site numbers by grid cell in one array; the sites of cell c fill the range from
 * m_cellStart[c] up to m_cellStart[c + 1].
 */
#include <QuorvelPlots/site_buckets.h>

namespace quorvel {

SiteBucketGrid::SiteBucketGrid(std::int32_t side, const std::vector<std::int32_t> &cellOfSite)
    : m_side(side)
    , m_cellStart(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) + 1, 0)
    , m_sites(cellOfSite.size())
{
    // Counting sort by cell keeps the storage order of the sites within each cell.
    for (const std::int32_t cell : cellOfSite)
        ++m_cellStart[static_cast<std::size_t>(cell) + 1];
    // With side 2 and cells 0, 2, 2 the counts {0, 1, 0, 2, 0} become the starts {0, 1, 1, 3, 3}.
    for (std::size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    std::vector<std::int32_t> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t k = 0; k < cellOfSite.size(); ++k) {
        const auto cell = static_cast<std::size_t>(cellOfSite[k]);
        m_sites[static_cast<std::size_t>(next[cell]++)] = static_cast<std::int16_t>(k + 1);
    }
}

} // namespace quorvel
