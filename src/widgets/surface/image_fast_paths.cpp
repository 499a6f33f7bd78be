#include "surface/image_fast_paths.h"

#include "surface/polygon_raster.h"
#include "surface/system_colors.h"

#include <QImage>
#include <QPaintDevice>
#include <QTransform>

namespace quorvel {

namespace {

// The pixel value QPainter writes for \a color when it is opaque; nothing for a translucent one.
std::optional<QRgb> opaquePixel(const QColor &color)
{
    const QRgba64 value = color.rgba64();
    if (!value.isOpaque())
        return std::nullopt;
    return value.toArgb32();
}

// True when the painter on \a device is in the state PainterSurface::activePainter() sets up
// on an image: what it paints there in opaque colors can be written straight into the image's
// pixels.
bool paintsImagePlainly(const QPaintDevice *device, const QPainter &painter)
{
    return device->devType() == QInternal::Image &&
           !painter.testRenderHint(QPainter::Antialiasing) && !painter.hasClipping() &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.opacity() == 1.0 && painter.deviceTransform().type() == QTransform::TxNone;
}

// The pixel value QPainter writes for \a color resolved in \a palette, as opaquePixel(); an RGB
// color is taken as it is, without making a QColor of it (the maps fill one per cell).
std::optional<QRgb> opaquePixel(Color color, const QPalette &palette)
{
    if (isSystemColor(color))
        return opaquePixel(resolveColor(color, palette));
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}

} // namespace

bool fillOnImage(QPaintDevice *device, const QPainter &painter, const QRect &rect, Color color,
                 const QPalette &palette)
{
    if (!paintsImagePlainly(device, painter))
        return false;
    const std::optional<QRgb> pixel = opaquePixel(color, palette);
    return pixel && fillRectangle(*static_cast<QImage *>(device), rect, *pixel);
}

bool drawOnImage(QPaintDevice *device, const QPainter &painter, std::span<const DevicePoint> points,
                 const std::optional<QColor> &brush, const std::optional<QPen> &pen)
{
    if (!paintsImagePlainly(device, painter))
        return false;
    std::optional<QRgb> fillPixel;
    if (brush) {
        fillPixel = opaquePixel(*brush);
        if (!fillPixel)
            return false;
    }
    std::optional<QRgb> outlinePixel;
    if (pen) {
        if (pen->width() != 1 || pen->style() != Qt::SolidLine)
            return false;
        outlinePixel = opaquePixel(pen->color());
        if (!outlinePixel)
            return false;
    }
    return rasterizePolygon(*static_cast<QImage *>(device), points, fillPixel, outlinePixel);
}

} // namespace quorvel
