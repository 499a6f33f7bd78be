#pragma once

#include <QuorvelPlots/colors.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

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

/*!
 * \brief The share of the pixels of \a a and \a b, compared over the size both have and
 *        smoothly shrunk \a shrink times, that differ by more than a quarter of the range in a
 *        channel. Shrunk, a line drawn a pixel aside counts little: near 0 for the same picture
 *        drawn another way, far more for another picture.
 */
inline double shareOfDifferentPixels(const QImage &a, const QImage &b, int shrink = 1)
{
    const int width = std::min(a.width(), b.width()) / shrink;
    const int height = std::min(a.height(), b.height()) / shrink;
    if (width <= 0 || height <= 0)
        return 1.0;
    const auto shrunk = [&](const QImage &image) {
        return image.copy(0, 0, width * shrink, height * shrink)
            .convertToFormat(QImage::Format_RGB32)
            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage x = shrunk(a);
    const QImage y = shrunk(b);
    long differing = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            differing += most > 64 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(width) * height);
}

} // namespace quorvel::test
