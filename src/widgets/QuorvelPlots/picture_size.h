#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QImage>
#include <QSize>

/*!
 * \file picture_size.h
 * \brief The sizes of the pictures the library makes: checked before any memory is taken.
 */

namespace quorvel {

/*! \brief The largest side of a picture the library makes, in pixels: a picture of 16384 ×
 *         16384 pixels already takes 1 GiB of memory. */
inline constexpr int LargestPictureSide = 16384;

/*! \brief Raises InvalidArgumentError unless both sides of \a size are 1 .. LargestPictureSide
 *         pixels; \a what names the picture in the message. */
QUORVEL_EXPORT void checkPictureSize(QSize size, const char *what);

/*! \brief A new image of \a size pixels in \a format: raises as checkPictureSize, and
 *         std::bad_alloc when its memory cannot be had. */
QUORVEL_EXPORT QImage allocatePicture(QSize size, QImage::Format format, const char *what);

} // namespace quorvel
