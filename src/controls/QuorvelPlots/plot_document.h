#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QImage>
#include <QSize>

#include <optional>

/*!
 * \file plot_document.h
 * \brief A control's printed plot as a PDF page, an SVG picture or an image.
 */

class QIODevice;

namespace quorvel {

class PlotControl;

/*! \brief The vector formats a plot document is written in. */
enum class PlotDocumentFormat {
    Pdf, //!< one PDF page
    Svg  //!< an SVG picture
};

/*! \brief What a printed page holds. */
enum class PrintedPage {
    Plot,  //!< what PrintPlot prints: frame, caption, plot, wafer style box
    Figure //!< the plot with the legend block beside it, where the control prints and shows one
};

/*!
 * \brief Writes what \a control's PrintPlot prints (frame, caption, plot, wafer style box)
 *        onto \a device as one PDF page or SVG picture of \a size pixels at 96 dots per inch.
 *
 * A page too large for print coordinates (16-bit numbers of 1/1440 inch) is printed smaller
 * and enlarged to fill it. The control's printer object is restored afterwards. Returns
 * PrintPlot's result (0 printed, 1 the page is too small, anything else nothing to print), or
 * nothing when the control has no PrintPlot. What the print raises reaches the caller; a size
 * outside 1 .. LargestPictureSide pixels a side raises InvalidArgumentError, a device that
 * cannot be written FileError.
 *
 * With \a page Figure the plot leaves room at its right for the legend block (PrintLegend),
 * printed at the top there, when the control has one, shows it (HideLegend false) and the page
 * is wide enough for both; the legend's result does not change the one returned.
 */
QUORVEL_EXPORT std::optional<double> writePlotDocument(PlotControl &control, QIODevice &device,
                                                       PlotDocumentFormat format, QSize size,
                                                       PrintedPage page = PrintedPage::Plot);

/*! \brief A printed plot as pixels, and PrintPlot's result. */
struct PrintedImage {
    QImage image;                 //!< the page, white where nothing is printed
    std::optional<double> result; //!< PrintPlot's result, or nothing without a PrintPlot
};

/*!
 * \brief What \a control prints, on a white image of \a size pixels at 96 dots per inch: the
 *        page writePlotDocument writes at that size for \a page (the same layout, margins and
 *        enlargement), as pixels.
 *
 * The control's printer object is restored afterwards. What the print raises reaches the
 * caller; a size outside 1 .. LargestPictureSide pixels a side raises InvalidArgumentError,
 * no memory for the image OverflowError.
 */
QUORVEL_EXPORT PrintedImage printPlotImage(PlotControl &control, QSize size,
                                           PrintedPage page = PrintedPage::Figure);

/*!
 * \brief Writes \a image onto \a device as one PDF page or SVG picture of its size at 96
 *        dots per inch, one image pixel on one page pixel; \a title is the document's. A
 *        device that cannot be written raises FileError.
 */
QUORVEL_EXPORT void writeImageDocument(const QImage &image, QIODevice &device,
                                       PlotDocumentFormat format, const QString &title);

} // namespace quorvel
