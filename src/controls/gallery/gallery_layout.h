#pragma once

#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

namespace quorvel {

/*! \brief The parts of one gallery cell, top to bottom: caption, map square, statistics. */
struct GalleryCell {
    QRect bounds;     //!< the whole cell
    QRect caption;    //!< the caption line above the map
    QRect map;        //!< the square the map is drawn in
    QRect statistics; //!< the line of mean and standard deviation below the map
};

/*! \brief Where everything of a gallery goes, in device pixels of its target. */
struct GalleryLayout {
    int columns = 0;
    int textHeight = 0; //!< the pixel height of the cells' and the legend's text
    QRect legend;       //!< the legend column at the right
    std::vector<GalleryCell> cells;

    /*! \brief The cell holding \a point, or -1. */
    int cellAt(QPoint point) const;
};

/*! \brief What a gallery layout depends on besides its area. */
struct GalleryLayoutRequest {
    int count = 0;                       //!< the number of wafers
    int columns = 0;                     //!< a fixed number of columns, or 0 for the largest maps
    int baseTextHeight = 12;             //!< the text height of the font at the target's resolution
    std::function<int(int)> legendWidth; //!< the legend column's width for a text height
};

/*!
 * \brief Lays out \a request.count cells in a grid beside the legend column within \a area.
 *
 * Without a fixed number of columns the grid takes the number that gives the largest map
 * squares (the fewest among equals). The text grows with the maps, to a sixteenth of the map
 * side, but never below the font's own height.
 */
GalleryLayout layoutGallery(const QRect &area, const GalleryLayoutRequest &request);

} // namespace quorvel
