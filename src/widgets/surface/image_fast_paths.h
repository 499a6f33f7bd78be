#pragma once

#include <QuorvelPlots/plot_surface.h>

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>

#include <optional>
#include <span>

class QPaintDevice;

namespace quorvel {

/*!
 * \brief Fills \a rect in \a color (resolved in \a palette) straight into the pixels of
 *        \a device when it is an image that \a painter paints plainly (no antialiasing, clip,
 *        transform or opacity, source-over) and the color is opaque: the pixels fillRect()
 *        paints. False, drawing nothing, when QPainter has to fill it.
 */
bool fillOnImage(QPaintDevice *device, const QPainter &painter, const QRect &rect, Color color,
                 const QPalette &palette);

/*!
 * \brief Draws the polygon through \a points straight into the pixels of \a device when it is
 *        an image that \a painter paints plainly, the brush is opaque and the pen a solid,
 *        opaque one-pixel line (either may be absent): the pixels drawPolygon() paints with an
 *        odd-even fill. False, drawing nothing, when QPainter has to draw it.
 */
bool drawOnImage(QPaintDevice *device, const QPainter &painter, std::span<const DevicePoint> points,
                 const std::optional<QColor> &brush, const std::optional<QPen> &pen);

} // namespace quorvel
