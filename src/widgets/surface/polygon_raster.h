#pragma once

#include <QuorvelPlots/plot_surface.h>

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <optional>
#include <span>

namespace quorvel {

/*! \brief The most corners a polygon may have for rasterizePolygon(). */
inline constexpr std::size_t rasterPolygonMaxPoints = 8;

/*! \brief The widest and tallest image rasterizePolygon() draws on. */
inline constexpr int rasterPolygonMaxSide = 1 << 14;

/*!
 * \brief Draws the closed polygon through \a points straight into the memory of \a image, with
 *        the pixels QPainter's raster engine paints for drawPolygon() without antialiasing: an
 *        odd-even fill in \a fill, then a one-pixel solid outline in \a outline. Either may be
 *        absent; both are opaque pixel values (0xFFRRGGBB).
 *
 * Returns false, drawing nothing, for what it does not reproduce: fewer than three or more than
 * rasterPolygonMaxPoints corners, a corner off the image, an image larger than
 * rasterPolygonMaxSide either way, a format other than RGB32 and ARGB32_Premultiplied, or an
 * image that shares its pixels with a copy. A painter may be active on \a image: the raster
 * engine writes each shape into the same memory before its call returns.
 */
bool rasterizePolygon(QImage &image, std::span<const DevicePoint> points, std::optional<QRgb> fill,
                      std::optional<QRgb> outline);

/*!
 * \brief Fills \a rect straight into the memory of \a image with the opaque pixel value
 *        \a color (0xFFRRGGBB): the pixels QPainter's raster engine paints for fillRect() without
 *        antialiasing or transform, those of the rectangle that lie on the image.
 *
 * Returns false, drawing nothing, for a rectangle of negative width or height, a format other
 * than RGB32 and ARGB32_Premultiplied, or an image that shares its pixels with a copy. As with
 * rasterizePolygon(), a painter may be active on \a image.
 */
bool fillRectangle(QImage &image, const QRect &rect, QRgb color);

} // namespace quorvel
