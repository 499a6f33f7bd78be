#pragma once

#include <QuorvelPlots/colors.h>

#include <QColor>
#include <QImage>
#include <QRect>

namespace quorvel::test {

inline constexpr QRgb WhitePixel = 0xFFFFFFFF;

/*! \brief The pixel value a Color is painted with. */
inline QRgb rgbOf(Color c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

/*! \brief The smallest rectangle holding every pixel of \a image that is not \a background. */
inline QRect paintedBounds(const QImage &image, QRgb background = WhitePixel)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/*! \brief How many pixels of \a image are not \a background. */
inline int paintedPixels(const QImage &image, QRgb background = WhitePixel)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != background ? 1 : 0;
    return n;
}

/*! \brief How many pixels of \a region in \a image have color \a color. */
inline int countColor(const QImage &image, const QRect &region, QRgb color)
{
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

} // namespace quorvel::test
