#include "gallery/gallery_layout.h"

#include <algorithm>

namespace quorvel {

namespace {

int rowsFor(int count, int columns)
{
    return (count + columns - 1) / columns;
}

/*! \brief The grid beside the legend, the column count and the text height settled. */
struct Grid {
    QRect area;
    int columns = 1;
    int text = 12;

    int margin() const { return std::max(2, text / 2); }
    int cellWidth() const { return area.width() / columns; }
    int cellHeight(int count) const { return area.height() / rowsFor(count, columns); }
    /*! \brief Above and below the map: a line of text and a margin each. */
    int textRoom() const { return 2 * (text + margin()); }

    int mapSide(int count) const
    {
        const int fromWidth = cellWidth() - 2 * margin();
        const int fromHeight = cellHeight(count) - textRoom() - margin();
        return std::max(0, std::min(fromWidth, fromHeight));
    }
};

Grid gridFor(const QRect &area, const GalleryLayoutRequest &request, int text)
{
    const int margin = std::max(2, text / 2);
    const int legend = request.legendWidth ? request.legendWidth(text) : 0;
    Grid grid;
    grid.text = text;
    grid.area = area.adjusted(margin, margin, -(legend + 2 * margin), -margin);
    if (grid.area.width() < 1 || grid.area.height() < 1)
        grid.area.setSize(QSize(std::max(1, grid.area.width()), std::max(1, grid.area.height())));
    const int count = std::max(1, request.count);
    if (request.columns > 0) {
        grid.columns = std::min(request.columns, count);
        return grid;
    }
    // Strictly larger only: among equal maps the fewest columns win.
    int bestColumns = 1;
    int bestSide = -1;
    for (int c = 1; c <= count; ++c) {
        grid.columns = c;
        if (const int side = grid.mapSide(count); side > bestSide) {
            bestSide = side;
            bestColumns = c;
        }
    }
    grid.columns = bestColumns;
    return grid;
}

} // namespace

int GalleryLayout::cellAt(QPoint point) const
{
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k].bounds.contains(point))
            return static_cast<int>(k);
    }
    return -1;
}

GalleryLayout layoutGallery(const QRect &area, const GalleryLayoutRequest &request)
{
    const int base = std::max(1, request.baseTextHeight);
    // The text follows the maps: lay out with the font's height, then with the height the
    // maps of that layout call for.
    Grid grid = gridFor(area, request, base);
    const int count = std::max(1, request.count);
    const int text = std::max(base, grid.mapSide(count) / 16);
    if (text != base)
        grid = gridFor(area, request, text);

    GalleryLayout layout;
    layout.columns = grid.columns;
    layout.textHeight = grid.text;
    const int margin = grid.margin();
    const int legendWidth = request.legendWidth ? request.legendWidth(grid.text) : 0;
    layout.legend =
        QRect(grid.area.right() + 1 + margin, grid.area.top(), legendWidth, grid.area.height());
    const int side = grid.mapSide(count);
    const int cellWidth = grid.cellWidth();
    const int cellHeight = grid.cellHeight(count);
    // Caption, map and statistics as one block, centred in the cell: the rows spread over
    // the height, the maps over the width.
    const int block = side + grid.textRoom();
    for (int k = 0; k < request.count; ++k) {
        const int column = k % grid.columns;
        const int row = k / grid.columns;
        GalleryCell cell;
        cell.bounds = QRect(grid.area.left() + column * cellWidth,
                            grid.area.top() + row * cellHeight, cellWidth, cellHeight);
        const int left = cell.bounds.left() + (cellWidth - side) / 2;
        const int top = cell.bounds.top() + (cellHeight - block) / 2;
        cell.caption =
            QRect(cell.bounds.left() + margin, top + margin / 2, cellWidth - 2 * margin, grid.text);
        cell.map = QRect(left, cell.caption.bottom() + 1 + margin / 2, side, side);
        cell.statistics = QRect(cell.caption.left(), cell.map.bottom() + 1 + margin / 2,
                                cell.caption.width(), grid.text);
        layout.cells.push_back(cell);
    }
    return layout;
}

} // namespace quorvel
