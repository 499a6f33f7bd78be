#pragma once

#include "draw/color_scale.h"
#include "gallery/gallery_layout.h"
#include "modern/modern_map.h"
#include <QuorvelPlots/legend.h>

#include <QFont>
#include <QImage>
#include <QPointF>

#include <array>
#include <functional>
#include <optional>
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

    bool modern = false; //!< the modern style: maps, color bar and texts
    /*! \brief The modern maps' options: color map, bands, the common limits, the centre of a
     *         diverging map and the unit (the cells draw no axes, bar or title). */
    ModernMapOptions modernMap;
    bool extendLow = false;       //!< a wafer has values below the modern scale
    bool extendHigh = false;      //!< a wafer has values above it
    bool statisticsTitle = false; //!< the modern cells' line has every statistic
};

/*! \brief The map of \a data drawn as a Plot2D (or Plot2DS) with a drawing area of \a size
 *         pixels draws it, in the common range and colors of \a style; a null image for an
 *         empty size, std::bad_alloc when the image cannot be had. A modern map is drawn at
 *         \a ratio device pixels a logical one: the image has \a size pixels and that ratio. */
QImage drawGalleryMap(wafer &data, const GalleryStyle &style, QSize size, double ratio = 1.0);

/*! \brief The maps of \a entries, each of \a side pixels (at \a ratio, see drawGalleryMap),
 *         drawn on all cores and returned in the order of \a entries; a null image for a
 *         failed wafer. */
std::vector<QImage> drawGalleryMaps(std::vector<GalleryEntry *> entries, const GalleryStyle &style,
                                    int side, double ratio = 1.0);

/*! \brief The legend rows all cells share. */
LegendModel galleryLegend(const GalleryStyle &style);

/*! \brief The font of the gallery's texts for lines of \a textHeight pixels. */
QFont galleryFont(QFont base, int textHeight);

/*! \brief The width the legend column of \a legend takes in \a font. */
int legendColumnWidth(const LegendModel &legend, const QFont &font, const QPaintDevice *device);

/*! \brief Paints \a legend into \a area with text lines of \a textHeight. */
void paintGalleryLegend(QPainter &painter, const LegendModel &legend, const QRect &area,
                        int textHeight);

/*! \brief The wafer position at \a pixel of a modern map square of \a side pixels; none
 *         outside the test circle. */
std::optional<QPointF> modernMapPosition(const wafer &data, const GalleryStyle &style,
                                         QPointF pixel, int side);

/*! \brief The width the modern legend column (the color bar with its labels and unit, or the
 *         sigma classes' key) takes with text lines of \a textHeight pixels of \a device. */
int modernLegendWidth(const GalleryStyle &style, int textHeight, const QPaintDevice *device);

/*! \brief Paints the modern legend of \a style into \a area, from the top of the first row's
 *         maps (\a top) down to the bottom of the last row's (\a bottom); no color bar
 *         without limits (no wafer to draw). */
void paintModernLegend(QPainter &painter, const GalleryStyle &style, const QRect &area, int top,
                       int bottom, int textHeight);

/*! \brief Paints a modern cell: caption, map image and statistics line in the modern font, or
 *         the reason of a failed wafer. */
void paintModernCell(QPainter &painter, const GalleryStyle &style, const GalleryCell &cell,
                     const GalleryEntry &entry, const QImage &map, int textHeight);

/*! \brief Paints cell \a cell of \a entry: caption, the map image \a map (scaled into the map
 *         square when it has another size) and statistics, or the reason of a failed wafer. */
void paintGalleryCell(QPainter &painter, const GalleryCell &cell, const GalleryEntry &entry,
                      const QImage &map);

} // namespace quorvel
