#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel {

/*!
 * \brief Walks the cells of a grid of \a columns × \a rows cells row by row, from row 0, and
 *        hands each cell its corner values at nodes (i, j), (i + 1, j), (i + 1, j + 1) and
 *        (i, j + 1), in that order.
 *
 * Each node value is computed once, by \a node(i, j): one buffer of a row of nodes and one
 * value carried from cell to cell give every cell its four corners. \a cell(i, j, corners) is
 * called for each cell and \a rowDone(j) after each row.
 */
template <typename T, typename Node, typename Cell, typename RowDone>
void walkGridCells(std::int32_t columns, std::int32_t rows, Node &&node, Cell &&cell,
                   RowDone &&rowDone)
{
    std::vector<T> row(static_cast<std::size_t>(columns) + 1);
    for (std::int32_t i = 0; i <= columns; ++i)
        row[static_cast<std::size_t>(i)] = node(i, 0);
    for (std::int32_t j = 0; j < rows; ++j) {
        T carried{};
        for (std::int32_t i = 0; i < columns; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const T topLeft = row[k];
            const T topRight = row[k + 1];
            const T bottomLeft = i == 0 ? node(i, j + 1) : carried;
            carried = node(i + 1, j + 1);
            row[k] = bottomLeft;
            if (i == columns - 1)
                row[k + 1] = carried;
            cell(i, j, std::array<T, 4>{topLeft, topRight, carried, bottomLeft});
        }
        rowDone(j);
    }
}

} // namespace quorvel
