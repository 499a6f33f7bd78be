#pragma once

#include "draw/color_scale.h"
#include "gallery/gallery_layout.h"
#include <QuorvelPlots/legend.h>

#include <QFont>
#include <QImage>

#include <array>
#include <functional>
#include <vector>

class QPainter;

namespace quorvel {

class wafer;
struct GalleryEntry;

/*! \brief How every map of a gallery is drawn. */
struct GalleryStyle {
    bool sigma = false; //!< sigma maps instead of colored maps
    float resolution = 5.0f;
    float sigmaRange = 0.5f;
    bool sitesMarked = false;
    std::array<float, 10> intervalColors{}; //!< col1 .. col10 of the data sets
    std::array<float, 3> sigmaColors{};     //!< ColS1 .. ColS3
    PlotRange range;                        //!< the common value range
};

/*! \brief The map of \a data drawn as a Plot2D (or Plot2DS) with a drawing area of \a size
 *         pixels draws it, in the common range and colors of \a style; a null image for an
 *         empty size, std::bad_alloc when the image cannot be had. */
QImage drawGalleryMap(wafer &data, const GalleryStyle &style, QSize size);

/*! \brief The maps of \a entries, each of \a side pixels, drawn on all cores and returned in
 *         the order of \a entries; a null image for a failed wafer. */
std::vector<QImage> drawGalleryMaps(std::vector<GalleryEntry *> entries, const GalleryStyle &style,
                                    int side);

/*! \brief The legend rows all cells share. */
LegendModel galleryLegend(const GalleryStyle &style);

/*! \brief The font of the gallery's texts for lines of \a textHeight pixels. */
QFont galleryFont(QFont base, int textHeight);

/*! \brief The width the legend column of \a legend takes in \a font. */
int legendColumnWidth(const LegendModel &legend, const QFont &font, const QPaintDevice *device);

/*! \brief Paints \a legend into \a area with text lines of \a textHeight. */
void paintGalleryLegend(QPainter &painter, const LegendModel &legend, const QRect &area,
                        int textHeight);

/*! \brief Paints cell \a cell of \a entry: caption, the map image \a map (scaled into the map
 *         square when it has another size) and statistics, or the reason of a failed wafer. */
void paintGalleryCell(QPainter &painter, const GalleryCell &cell, const GalleryEntry &entry,
                      const QImage &map);

} // namespace quorvel
