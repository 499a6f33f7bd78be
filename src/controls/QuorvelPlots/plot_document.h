#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QSize>

#include <optional>

/*!
 * \file plot_document.h
 * \brief A control's printed plot as a PDF page or an SVG picture.
 */

class QIODevice;

namespace quorvel {

class PlotControl;

/*! \brief The vector formats a plot document is written in. */
enum class PlotDocumentFormat {
    Pdf, //!< one PDF page
    Svg  //!< an SVG picture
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
 */
QUORVEL_EXPORT std::optional<double> writePlotDocument(PlotControl &control, QIODevice &device,
                                                       PlotDocumentFormat format, QSize size);

} // namespace quorvel
