/*
 * Rejects picture sizes with a side outside 1 to LargestPictureSide, and allocates images only
 * after that check, so callers get a usable image or an exception.
 */
#include <QuorvelPlots/picture_size.h>

#include <QuorvelPlots/numeric.h>

#include <new>
#include <string>

namespace quorvel {

void checkPictureSize(QSize size, const char *what)
{
    // A default-constructed QSize fails too, its sides being -1.
    const auto fits = [](int side) { return side >= 1 && side <= LargestPictureSide; };
    if (fits(size.width()) && fits(size.height()))
        return;
    throw InvalidArgumentError(std::string(what) + " of " + std::to_string(size.width()) + " x " +
                               std::to_string(size.height()) + " pixels: each side must be 1 to " +
                               std::to_string(LargestPictureSide));
}

QImage allocatePicture(QSize size, QImage::Format format, const char *what)
{
    // Checked first, so that a null image below cannot stem from an empty size.
    checkPictureSize(size, what);
    QImage image(size, format);
    // Qt answers a failed allocation with a null image, which would draw nothing unseen.
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

} // namespace quorvel
